#pragma once
// Builds small sfnt font files for the reader tests (filled in with the naming-table reader).
