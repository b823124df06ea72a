/*
 * Checks that a font's licence text and licence address lead to the right short name. Each row
 * passes through recogniseLicence and then knownLicenceName, and an empty name means that the
 * licence was not recognised.
 */
#include "fontmodel/licencename.h"

#include <QTest>

Q_DECLARE_METATYPE(KnownLicence)

class TstLicenceName : public QObject
{
    Q_OBJECT

private slots:
    void recognise_data();
    void recognise();
};

void TstLicenceName::recognise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");

    const QString ofl = QStringLiteral("SIL Open Font License 1.1");
    // The strings of fonts Debian ships.
    QTest::newRow("Liberation") << "Licensed under the SIL Open Font License, Version 1.1"
                                << "http://scripts.sil.org/OFL" << ofl;
    // With no address given, the wording alone has to be enough, and here it includes the version.
    QTest::newRow("Noto CJK, text only")
        << "This Font Software is licensed under the SIL Open Font License, Version 1.1. This "
           "Font Software is distributed on an \"AS IS\" BASIS"
        << "" << ofl;
    // The reverse case: an address without any text, and without a version in it, still stands for
    // 1.1.
    QTest::newRow("OFL by its newer address") << ""
                                              << "https://openfontlicense.org" << ofl;
    // The version in the text counts, so a match on the licence's title alone would wrongly accept
    // this row.
    QTest::newRow("OFL 1.0 is not 1.1") << "Licensed under the SIL Open Font License, Version 1.0"
                                        << ""
                                        << "";
    // The text gives no version; the 2.0 comes from the address.
    QTest::newRow("Apache by address") << "Licensed under the Apache License"
                                       << "http://www.apache.org/licenses/LICENSE-2.0"
                                       << "Apache 2.0";
    QTest::newRow("Apache by text")
        << "Licensed under the Apache License, Version 2.0 (the \"License\")"
        << ""
        << "Apache 2.0";
    // The exception is what earns the name. The next row has the GPL without it and stays
    // unrecognised.
    QTest::newRow("GPL with the font exception")
        << "This font is free software; you can redistribute it under the terms of the GNU "
           "General Public License. As a special exception, if you create a document which "
           "uses this font, and embed this font or unaltered portions of this font into the "
           "document, this font does not by itself cause the resulting document to be covered "
           "by the GNU General Public License."
        << ""
        << "GPL with font exception";
    QTest::newRow("GPL without the exception")
        << "Licensed under the GNU General Public License version 2"
        << ""
        << "";
    QTest::newRow("Ubuntu") << "Licensed under the Ubuntu Font Licence 1.0"
                            << "http://font.ubuntu.com/ufl"
                            << "Ubuntu Font Licence";
    // The text mentions Bitstream but not Vera, so the address settles this one.
    QTest::newRow("DejaVu, its address")
        << "Fonts are (c) Bitstream (see below). DejaVu changes are in public domain."
        << "http://dejavu.sourceforge.net/wiki/index.php/License"
        << "Bitstream Vera";
    QTest::newRow("Vera by text")
        << "Copyright (c) 2003 by Bitstream, Inc. Bitstream Vera is a trademark of Bitstream"
        << ""
        << "Bitstream Vera";
    // The address decides over a text that names another.
    QTest::newRow("address first") << "Bitstream Vera"
                                   << "http://scripts.sil.org/OFL" << ofl;
    // An unknown address and a general "Licensed ... under" must not be taken for a known licence.
    QTest::newRow("a vendor's own") << "Licensed to you under the Example EULA"
                                    << "https://example.com/eula"
                                    << "";
    QTest::newRow("nothing") << ""
                             << ""
                             << "";
}

void TstLicenceName::recognise()
{
    QFETCH(QString, text);
    QFETCH(QString, url);
    QFETCH(QString, name);
    // Comparing names instead of enum values tests both functions at once and makes a failure
    // readable.
    QCOMPARE(knownLicenceName(recogniseLicence(text, url)), name);
}

QTEST_GUILESS_MAIN(TstLicenceName)
#include "tst_licencename.moc"
