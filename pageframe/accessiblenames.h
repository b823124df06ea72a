#pragma once

class QWidget;

// Gives every control under `root` that a screen reader cannot name by itself (a tool button
// that shows only a picture, a sample box, a list) the name its hint already tells a sighted
// user: the hint's first line becomes the accessible name, the whole hint its description.
// Names set before are kept.
void nameControlsForScreenReaders(QWidget *root);
