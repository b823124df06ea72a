<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Font viewer and font manager</source>
        <translation>عارض الخطوط ومدير الخطوط</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Click or press Esc to close</source>
        <translation>انقر أو اضغط Esc للإغلاق</translation>
    </message>
</context>
<context>
    <name>BrowserListModel</name>
    <message>
        <source>Link</source>
        <translation>رابط</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>مقبس</translation>
    </message>
</context>
<context>
    <name>BrowserPage</name>
    <message>
        <source>Font: </source>
        <translation>الخط: </translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>الحالة: مثبّت</translation>
    </message>
    <message>
        <source>Status: Not installed</source>
        <translation>الحالة: غير مثبّت</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>الإصدار: </translation>
    </message>
    <message>
        <source>This file is not a usable font. %1.</source>
        <translation>هذا الملف ليس خطًا صالحًا للاستخدام. %1.</translation>
    </message>
    <message>
        <source>Parent Folder</source>
        <translation>المجلد الأعلى</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Location...</source>
        <translation>الموقع...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>انتقال</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Type a folder or a font file</source>
        <translation>اكتب مجلدًا أو ملف خط</translation>
    </message>
    <message>
        <source>Install font</source>
        <translation>تثبيت الخط</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Select All Fonts</source>
        <translation>تحديد كل الخطوط</translation>
    </message>
    <message>
        <source>Open Uninstalled Fonts Folder</source>
        <translation>فتح مجلد الخطوط المزالة</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>معاينة الخط</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>Folders and font files</source>
        <translation>المجلدات وملفات الخطوط</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إزالة التثبيت</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a font file the Browser lists: it lists TrueType, OpenType and web font files (.ttf, .otf, .ttc, .otc, .woff, .woff2).</source>
        <translation>&quot;%1&quot; ليس ملف خط يعرضه المستعرض: فهو يعرض ملفات خطوط TrueType وOpenType وخطوط الويب (.ttf، .otf، .ttc، .otc، .woff، .woff2).</translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <translation>الوجه %1: %2</translation>
    </message>
</context>
<context>
    <name>BrowserTarget</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>تعذّر فتح &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is not a local file</source>
        <translation>ليس ملفًا محليًا</translation>
    </message>
</context>
<context>
    <name>CharMap</name>
    <message>
        <source> Key: Alt+%1</source>
        <translation> المفتاح: Alt+%1</translation>
    </message>
    <message>
        <source> Ctrl+Shift+U %1</source>
        <translation> Ctrl+Shift+U %1</translation>
    </message>
</context>
<context>
    <name>CharMapPage</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>الحرف</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>عشري</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source>Numeration</source>
        <translation>الترقيم</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Previous font</source>
        <translation>الخط السابق</translation>
    </message>
    <message>
        <source>Next font</source>
        <translation>الخط التالي</translation>
    </message>
    <message>
        <source>Character map</source>
        <translation>خريطة المحارف</translation>
    </message>
    <message>
        <source> List: All</source>
        <translation> القائمة: الكل</translation>
    </message>
    <message>
        <source> List: Selected</source>
        <translation> القائمة: المحددة</translation>
    </message>
    <message>
        <source>Select a character first.<byte value="xd"/>Press the left mouse button on the character you need.</source>
        <translation>اختر حرفًا أولًا.<byte value="xd"/>اضغط زر الفأرة الأيسر على الحرف الذي تريده.</translation>
    </message>
    <message>
        <source>CharMap</source>
        <translation>خريطة المحارف</translation>
    </message>
</context>
<context>
    <name>CharactersPage</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Previous font</source>
        <translation>الخط السابق</translation>
    </message>
    <message>
        <source>Next font</source>
        <translation>الخط التالي</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>المحارف</translation>
    </message>
</context>
<context>
    <name>CharactersView</name>
    <message>
        <source>Unicode blocks</source>
        <translation>كتل يونيكود</translation>
    </message>
    <message>
        <source>Search characters</source>
        <translation>البحث في المحارف</translation>
    </message>
    <message>
        <source>Search by name, code point or character</source>
        <translation>ابحث بالاسم أو نقطة الترميز أو الحرف</translation>
    </message>
    <message>
        <source>Show characters the family lacks</source>
        <translation>إظهار المحارف التي تنقص العائلة</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>المحارف</translation>
    </message>
    <message>
        <source>Character name</source>
        <translation>اسم المحرف</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Code point:</source>
        <translation>نقطة الترميز:</translation>
    </message>
    <message>
        <source>UTF-8:</source>
        <translation>UTF-8:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>الفئة:</translation>
    </message>
    <message>
        <source>Block:</source>
        <translation>الكتلة:</translation>
    </message>
    <message>
        <source>Type it:</source>
        <translation>لكتابته:</translation>
    </message>
    <message>
        <source>No font file stands behind this family.</source>
        <translation>لا يوجد ملف خط وراء هذه العائلة.</translation>
    </message>
    <message>
        <source>The character map of this font cannot be read.</source>
        <translation>تعذّرت قراءة خريطة محارف هذا الخط.</translation>
    </message>
    <message>
        <source>This font maps no characters.</source>
        <translation>لا يحتوي هذا الخط على أي محرف.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reading the character names...</source>
        <translation>جارٍ قراءة أسماء المحارف...</translation>
    </message>
    <message>
        <source>No character of this family matches.</source>
        <translation>لا يطابق أي محرف من هذه العائلة.</translation>
    </message>
    <message>
        <source>Characters of this family that match: %1</source>
        <translation>محارف هذه العائلة المطابقة: %1</translation>
    </message>
</context>
<context>
    <name>CheckedSave</name>
    <message>
        <source>a folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>أنبوب FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads to &quot;%2&quot;, which is %3, not a regular file; nothing was written</source>
        <translation>&quot;%1&quot; يشير إلى &quot;%2&quot;، وهو %3 وليس ملفًا عاديًا؛ لم يُكتب شيء</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; nothing was written</source>
        <translation>&quot;%1&quot; هو %2 وليس ملفًا عاديًا؛ لم يُكتب شيء</translation>
    </message>
    <message>
        <source>The file was not opened</source>
        <translation>لم يُفتح الملف</translation>
    </message>
</context>
<context>
    <name>DesignPanel</name>
    <message>
        <source>Axes and features</source>
        <translation>المحاور والميزات</translation>
    </message>
    <message>
        <source>Design axes</source>
        <translation>محاور التصميم</translation>
    </message>
    <message>
        <source>%1 (%2): %3 to %4, default %5</source>
        <translation>%1 (%2): من %3 إلى %4، الافتراضي %5</translation>
    </message>
    <message>
        <source>Named instance</source>
        <translation>نسخة مسمّاة</translation>
    </message>
    <message>
        <source>Own values</source>
        <translation>قيم خاصة</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>النسخة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>Layout features</source>
        <translation>ميزات التخطيط</translation>
    </message>
</context>
<context>
    <name>FeatureNames</name>
    <message>
        <source>Access all alternates</source>
        <translation>الوصول إلى كل البدائل</translation>
    </message>
    <message>
        <source>Above-base forms</source>
        <translation>الأشكال فوق القاعدة</translation>
    </message>
    <message>
        <source>Above-base mark positioning</source>
        <translation>تموضع العلامات فوق القاعدة</translation>
    </message>
    <message>
        <source>Above-base substitutions</source>
        <translation>الاستبدالات فوق القاعدة</translation>
    </message>
    <message>
        <source>Alternative fractions</source>
        <translation>كسور بديلة</translation>
    </message>
    <message>
        <source>Akhand</source>
        <translation>أخند</translation>
    </message>
    <message>
        <source>Below-base forms</source>
        <translation>الأشكال تحت القاعدة</translation>
    </message>
    <message>
        <source>Below-base mark positioning</source>
        <translation>تموضع العلامات تحت القاعدة</translation>
    </message>
    <message>
        <source>Below-base substitutions</source>
        <translation>الاستبدالات تحت القاعدة</translation>
    </message>
    <message>
        <source>Petite capitals from capitals</source>
        <translation>أحرف كبيرة صغيرة جدًا بدل الكبيرة</translation>
    </message>
    <message>
        <source>Small capitals from capitals</source>
        <translation>أحرف كبيرة صغيرة بدل الكبيرة</translation>
    </message>
    <message>
        <source>Contextual alternates</source>
        <translation>بدائل سياقية</translation>
    </message>
    <message>
        <source>Case-sensitive forms</source>
        <translation>أشكال تراعي حالة الأحرف</translation>
    </message>
    <message>
        <source>Glyph composition and decomposition</source>
        <translation>تركيب الرسوم وتفكيكها</translation>
    </message>
    <message>
        <source>Conjunct form after ro</source>
        <translation>الشكل المقترن بعد رو</translation>
    </message>
    <message>
        <source>Conjunct forms</source>
        <translation>الأشكال المقترنة</translation>
    </message>
    <message>
        <source>Contextual ligatures</source>
        <translation>ربطات سياقية</translation>
    </message>
    <message>
        <source>Centred CJK punctuation</source>
        <translation>علامات ترقيم CJK في الوسط</translation>
    </message>
    <message>
        <source>Capital spacing</source>
        <translation>تباعد الأحرف الكبيرة</translation>
    </message>
    <message>
        <source>Contextual swash</source>
        <translation>زخارف سياقية</translation>
    </message>
    <message>
        <source>Cursive positioning</source>
        <translation>تموضع الوصل</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>المسافات</translation>
    </message>
    <message>
        <source>Discretionary ligatures</source>
        <translation>ربطات اختيارية</translation>
    </message>
    <message>
        <source>Denominators</source>
        <translation>المقامات</translation>
    </message>
    <message>
        <source>Expert forms</source>
        <translation>أشكال الخبراء</translation>
    </message>
    <message>
        <source>Final glyph on line alternates</source>
        <translation>بدائل آخر رسم في السطر</translation>
    </message>
    <message>
        <source>Terminal forms #2</source>
        <translation>الأشكال الختامية #2</translation>
    </message>
    <message>
        <source>Terminal forms #3</source>
        <translation>الأشكال الختامية #3</translation>
    </message>
    <message>
        <source>Terminal forms</source>
        <translation>الأشكال الختامية</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>الكسور</translation>
    </message>
    <message>
        <source>Full widths</source>
        <translation>عروض كاملة</translation>
    </message>
    <message>
        <source>Half forms</source>
        <translation>أشكال نصفية</translation>
    </message>
    <message>
        <source>Halant forms</source>
        <translation>أشكال الهلنت</translation>
    </message>
    <message>
        <source>Alternate half widths</source>
        <translation>أنصاف عروض بديلة</translation>
    </message>
    <message>
        <source>Historical forms</source>
        <translation>أشكال تاريخية</translation>
    </message>
    <message>
        <source>Horizontal kana alternates</source>
        <translation>بدائل كانا أفقية</translation>
    </message>
    <message>
        <source>Historical ligatures</source>
        <translation>ربطات تاريخية</translation>
    </message>
    <message>
        <source>Hangul</source>
        <translation>هانغول</translation>
    </message>
    <message>
        <source>Half widths</source>
        <translation>أنصاف العروض</translation>
    </message>
    <message>
        <source>Initial forms</source>
        <translation>الأشكال الابتدائية</translation>
    </message>
    <message>
        <source>Isolated forms</source>
        <translation>الأشكال المنفصلة</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>الأشكال المائلة</translation>
    </message>
    <message>
        <source>Justification alternates</source>
        <translation>بدائل الضبط</translation>
    </message>
    <message>
        <source>JIS78 forms</source>
        <translation>أشكال JIS78</translation>
    </message>
    <message>
        <source>JIS83 forms</source>
        <translation>أشكال JIS83</translation>
    </message>
    <message>
        <source>JIS90 forms</source>
        <translation>أشكال JIS90</translation>
    </message>
    <message>
        <source>JIS2004 forms</source>
        <translation>أشكال JIS2004</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>تقنين المسافات</translation>
    </message>
    <message>
        <source>Left bounds</source>
        <translation>الحدود اليسرى</translation>
    </message>
    <message>
        <source>Standard ligatures</source>
        <translation>الربطات القياسية</translation>
    </message>
    <message>
        <source>Leading jamo forms</source>
        <translation>أشكال جامو البادئة</translation>
    </message>
    <message>
        <source>Lining figures</source>
        <translation>أرقام مصطفّة</translation>
    </message>
    <message>
        <source>Localized forms</source>
        <translation>أشكال محلية</translation>
    </message>
    <message>
        <source>Left-to-right alternates</source>
        <translation>بدائل الكتابة من اليسار إلى اليمين</translation>
    </message>
    <message>
        <source>Left-to-right mirrored forms</source>
        <translation>أشكال معكوسة للكتابة من اليسار إلى اليمين</translation>
    </message>
    <message>
        <source>Mark positioning</source>
        <translation>تموضع العلامات</translation>
    </message>
    <message>
        <source>Medial forms #2</source>
        <translation>الأشكال الوسطية #2</translation>
    </message>
    <message>
        <source>Medial forms</source>
        <translation>الأشكال الوسطية</translation>
    </message>
    <message>
        <source>Mathematical Greek</source>
        <translation>اليونانية الرياضية</translation>
    </message>
    <message>
        <source>Mark to mark positioning</source>
        <translation>تموضع العلامة على العلامة</translation>
    </message>
    <message>
        <source>Mark positioning via substitution</source>
        <translation>تموضع العلامات بالاستبدال</translation>
    </message>
    <message>
        <source>Alternate annotation forms</source>
        <translation>أشكال تعليق بديلة</translation>
    </message>
    <message>
        <source>Nukta forms</source>
        <translation>أشكال النُقطة</translation>
    </message>
    <message>
        <source>Numerators</source>
        <translation>البسوط</translation>
    </message>
    <message>
        <source>Oldstyle figures</source>
        <translation>أرقام الطراز القديم</translation>
    </message>
    <message>
        <source>Optical bounds</source>
        <translation>الحدود البصرية</translation>
    </message>
    <message>
        <source>Ordinals</source>
        <translation>الأعداد الترتيبية</translation>
    </message>
    <message>
        <source>Ornaments</source>
        <translation>الزخارف</translation>
    </message>
    <message>
        <source>Proportional alternate widths</source>
        <translation>عروض بديلة متناسبة</translation>
    </message>
    <message>
        <source>Petite capitals</source>
        <translation>أحرف كبيرة صغيرة جدًا</translation>
    </message>
    <message>
        <source>Proportional kana</source>
        <translation>كانا متناسبة</translation>
    </message>
    <message>
        <source>Proportional figures</source>
        <translation>أرقام متناسبة</translation>
    </message>
    <message>
        <source>Pre-base forms</source>
        <translation>الأشكال قبل القاعدة</translation>
    </message>
    <message>
        <source>Pre-base substitutions</source>
        <translation>الاستبدالات قبل القاعدة</translation>
    </message>
    <message>
        <source>Post-base forms</source>
        <translation>الأشكال بعد القاعدة</translation>
    </message>
    <message>
        <source>Post-base substitutions</source>
        <translation>الاستبدالات بعد القاعدة</translation>
    </message>
    <message>
        <source>Proportional widths</source>
        <translation>عروض متناسبة</translation>
    </message>
    <message>
        <source>Quarter widths</source>
        <translation>أرباع العروض</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>تنويع عشوائي</translation>
    </message>
    <message>
        <source>Required contextual alternates</source>
        <translation>بدائل سياقية مطلوبة</translation>
    </message>
    <message>
        <source>Rakar forms</source>
        <translation>أشكال راكار</translation>
    </message>
    <message>
        <source>Required ligatures</source>
        <translation>ربطات مطلوبة</translation>
    </message>
    <message>
        <source>Reph form</source>
        <translation>شكل الريف</translation>
    </message>
    <message>
        <source>Right bounds</source>
        <translation>الحدود اليمنى</translation>
    </message>
    <message>
        <source>Right-to-left alternates</source>
        <translation>بدائل الكتابة من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>Right-to-left mirrored forms</source>
        <translation>أشكال معكوسة للكتابة من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>Ruby notation forms</source>
        <translation>أشكال حواشي روبي</translation>
    </message>
    <message>
        <source>Required variation alternates</source>
        <translation>بدائل التنويع المطلوبة</translation>
    </message>
    <message>
        <source>Stylistic alternates</source>
        <translation>بدائل أسلوبية</translation>
    </message>
    <message>
        <source>Scientific inferiors</source>
        <translation>منخفضات علمية</translation>
    </message>
    <message>
        <source>Optical size</source>
        <translation>الحجم البصري</translation>
    </message>
    <message>
        <source>Small capitals</source>
        <translation>أحرف كبيرة صغيرة</translation>
    </message>
    <message>
        <source>Simplified forms</source>
        <translation>أشكال مبسطة</translation>
    </message>
    <message>
        <source>Math script style alternates</source>
        <translation>بدائل نمط الخط الرياضي</translation>
    </message>
    <message>
        <source>Stretching glyph decomposition</source>
        <translation>تفكيك الرسوم الممتدة</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>زخارف الأحرف</translation>
    </message>
    <message>
        <source>Titling</source>
        <translation>أحرف العناوين</translation>
    </message>
    <message>
        <source>Trailing jamo forms</source>
        <translation>أشكال جامو اللاحقة</translation>
    </message>
    <message>
        <source>Traditional name forms</source>
        <translation>أشكال الأسماء التقليدية</translation>
    </message>
    <message>
        <source>Tabular figures</source>
        <translation>أرقام جدولية</translation>
    </message>
    <message>
        <source>Traditional forms</source>
        <translation>أشكال تقليدية</translation>
    </message>
    <message>
        <source>Third widths</source>
        <translation>أثلاث العروض</translation>
    </message>
    <message>
        <source>Unicase</source>
        <translation>حالة موحدة</translation>
    </message>
    <message>
        <source>Alternate vertical metrics</source>
        <translation>مقاييس عمودية بديلة</translation>
    </message>
    <message>
        <source>Vattu variants</source>
        <translation>متغيرات فاتو</translation>
    </message>
    <message>
        <source>Vertical writing</source>
        <translation>الكتابة العمودية</translation>
    </message>
    <message>
        <source>Alternate vertical half metrics</source>
        <translation>أنصاف مقاييس عمودية بديلة</translation>
    </message>
    <message>
        <source>Vowel jamo forms</source>
        <translation>أشكال جامو الحركات</translation>
    </message>
    <message>
        <source>Vertical kana alternates</source>
        <translation>بدائل كانا عمودية</translation>
    </message>
    <message>
        <source>Vertical kerning</source>
        <translation>تقنين المسافات العمودي</translation>
    </message>
    <message>
        <source>Proportional alternate vertical metrics</source>
        <translation>مقاييس عمودية بديلة متناسبة</translation>
    </message>
    <message>
        <source>Vertical alternates and rotation</source>
        <translation>بدائل عمودية ودوران</translation>
    </message>
    <message>
        <source>Vertical alternates for rotation</source>
        <translation>بدائل عمودية للدوران</translation>
    </message>
    <message>
        <source>Slashed zero</source>
        <translation>صفر مشطوب</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Slant</source>
        <translation>الميل</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Stylistic set %1 (%2)</source>
        <translation>المجموعة الأسلوبية %1 (%2)</translation>
    </message>
    <message>
        <source>Character variant %1 (%2)</source>
        <translation>متغير الحرف %1 (%2)</translation>
    </message>
</context>
<context>
    <name>FontFileCopy</name>
    <message>
        <source>Not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>The copy is incomplete</source>
        <translation>النسخة غير مكتملة</translation>
    </message>
</context>
<context>
    <name>FontHealthChecker</name>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>تعذّر حذف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>تعذّر نقل &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>These files were not installed:</source>
        <translation>لم تُثبَّت هذه الملفات:</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is installed for all users in %2. Only fonts in your own font folder, %3, can be uninstalled.</source>
        <translation>الخط &quot;%1&quot; مثبّت لكل المستخدمين في %2. لا يمكن إزالة إلا الخطوط الموجودة في مجلد خطوطك الخاص، %3.</translation>
    </message>
    <message>
        <source>You can uninstall only TrueType &amp; OpenType files.</source>
        <translation>يمكنك إزالة تثبيت ملفات TrueType وOpenType فقط.</translation>
    </message>
    <message>
        <source>The install was cancelled</source>
        <translation>أُلغي التثبيت</translation>
    </message>
    <message>
        <source>The install was cancelled; these files were not installed:</source>
        <translation>أُلغي التثبيت؛ لم تُثبَّت هذه الملفات:</translation>
    </message>
    <message numerus="yes">
        <source>The install was cancelled; %n files were not installed:</source>
        <translation>
            <numerusform>أُلغي التثبيت؛ لم يُثبَّت أي ملف (%n):</numerusform>
            <numerusform>أُلغي التثبيت؛ لم يُثبَّت ملف واحد (%n):</numerusform>
            <numerusform>أُلغي التثبيت؛ لم يُثبَّت ملفان (%n):</numerusform>
            <numerusform>أُلغي التثبيت؛ لم تُثبَّت %n ملفات:</numerusform>
            <numerusform>أُلغي التثبيت؛ لم يُثبَّت %n ملفًا:</numerusform>
            <numerusform>أُلغي التثبيت؛ لم يُثبَّت %n ملف:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were not installed:</source>
        <translation>
            <numerusform>لم يُثبَّت أي ملف (%n):</numerusform>
            <numerusform>لم يُثبَّت ملف واحد (%n):</numerusform>
            <numerusform>لم يُثبَّت ملفان (%n):</numerusform>
            <numerusform>لم تُثبَّت %n ملفات:</numerusform>
            <numerusform>لم يُثبَّت %n ملفًا:</numerusform>
            <numerusform>لم يُثبَّت %n ملف:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FontListModel</name>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>%1, damaged</source>
        <translation>%1، تالف</translation>
    </message>
    <message>
        <source>%1 (damaged)</source>
        <translation>%1 (تالف)</translation>
    </message>
</context>
<context>
    <name>FontListPage</name>
    <message>
        <source>Size </source>
        <translation>الحجم </translation>
    </message>
</context>
<context>
    <name>FontsRegistry</name>
    <message>
        <source>&quot;%1&quot; is not a fonts registry file (%2); it is left as it is.</source>
        <translation>&quot;%1&quot; ليس ملف سجل خطوط (%2)؛ تُرك كما هو.</translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: another program has been changing it for %2 seconds</source>
        <translation>تعذّر تغيير &quot;%1&quot;: برنامج آخر يغيّره منذ %2 ثانية</translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: its lock file cannot be made (%2)</source>
        <translation>تعذّر تغيير &quot;%1&quot;: لا يمكن إنشاء ملف القفل الخاص به (%2)</translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: its lock file cannot be made</source>
        <translation>تعذّر تغيير &quot;%1&quot;: لا يمكن إنشاء ملف القفل الخاص به</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>كبير جدًا</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>تعذّر فتح &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 عند البايت %2</translation>
    </message>
    <message>
        <source>no object of values</source>
        <translation>لا يوجد كائن قيم</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot; is not a file name</source>
        <translation>القيمة &quot;%1&quot; ليست اسم ملف</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: it would grow past %2 MB, the largest fonts registry this program reads</source>
        <translation>تعذّرت كتابة &quot;%1&quot;: سيتجاوز حجمه %2 ميغابايت، وهو أكبر سجل خطوط يقرؤه هذا البرنامج</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: its lock file &quot;%2&quot; is not a regular file</source>
        <translation>تعذّر تغيير &quot;%1&quot;: ملف القفل &quot;%2&quot; ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Cannot change &quot;%1&quot;: cancelled while another program was changing it</source>
        <translation>تعذّر تغيير &quot;%1&quot;: أُلغي التغيير بينما كان برنامج آخر يغيّره</translation>
    </message>
</context>
<context>
    <name>HealthProblem</name>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>لا يمكن قراءة الملف: %1</translation>
    </message>
    <message>
        <source>The file is not a font</source>
        <translation>الملف ليس خطًا</translation>
    </message>
    <message>
        <source>The table directory runs past the end of the file</source>
        <translation>يمتد دليل الجداول إلى ما بعد نهاية الملف</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; runs past the end of the file</source>
        <translation>يمتد الجدول &quot;%1&quot; إلى ما بعد نهاية الملف</translation>
    </message>
    <message>
        <source>The tables &quot;%1&quot; and &quot;%2&quot; overlap</source>
        <translation>يتداخل الجدولان &quot;%1&quot; و&quot;%2&quot;</translation>
    </message>
    <message>
        <source>The required table &quot;%1&quot; is missing</source>
        <translation>الجدول المطلوب &quot;%1&quot; مفقود</translation>
    </message>
    <message>
        <source>The face cannot be opened</source>
        <translation>لا يمكن فتح الوجه</translation>
    </message>
    <message>
        <source>Glyph %1 cannot be loaded</source>
        <translation>لا يمكن تحميل الحرف الرسومي %1</translation>
    </message>
    <message>
        <source>Glyph %1 cannot be drawn at %2 px and larger</source>
        <translation>لا يمكن رسم الحرف الرسومي %1 بحجم %2 بكسل فأكبر</translation>
    </message>
    <message>
        <source>The character map names glyph %1, but the font has only %2 glyphs</source>
        <translation>تشير خريطة المحارف إلى الحرف الرسومي %1، لكن الخط لا يحوي إلا %2 حرفًا رسوميًا</translation>
    </message>
    <message>
        <source>The naming table cannot be read</source>
        <translation>لا يمكن قراءة جدول الأسماء</translation>
    </message>
    <message>
        <source>The font sanitizer rejects the file: %1</source>
        <translation>يرفض مدقق الخطوط الملف: %1</translation>
    </message>
    <message>
        <source>Face %1: %2</source>
        <translation>الوجه %1: %2</translation>
    </message>
</context>
<context>
    <name>HtmlExport</name>
    <message>
        <source>Open HTML Fonts List</source>
        <translation>فتح قائمة الخطوط بصيغة HTML</translation>
    </message>
    <message>
        <source>Edit HTML Fonts List</source>
        <translation>تحرير قائمة الخطوط بصيغة HTML</translation>
    </message>
    <message>
        <source>Save HTML file</source>
        <translation>حفظ ملف HTML</translation>
    </message>
    <message>
        <source>Open HTML fonts list.
Conveniently for viewing and printing.</source>
        <translation>فتح قائمة الخطوط بصيغة HTML.
مناسبة للعرض والطباعة.</translation>
    </message>
    <message>
        <source>Open HTML fonts list.</source>
        <translation>فتح قائمة الخطوط بصيغة HTML.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No application for editing text is set up on this desktop. The list was saved as &quot;%1&quot;.</source>
        <translation>لا يوجد على سطح المكتب هذا تطبيق مُعدّ لتحرير النصوص. حُفظت القائمة باسم &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>InfoDetails</name>
    <message>
        <source>TrueType outlines</source>
        <translation>خطوط TrueType الخارجية</translation>
    </message>
    <message>
        <source>CFF outlines</source>
        <translation>خطوط CFF الخارجية</translation>
    </message>
    <message>
        <source>CFF2 outlines</source>
        <translation>خطوط CFF2 الخارجية</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>صورة نقطية</translation>
    </message>
    <message>
        <source>Type 1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>unknown outlines</source>
        <translation>خطوط خارجية غير معروفة</translation>
    </message>
    <message>
        <source>COLR version %1 with CPAL</source>
        <translation>COLR الإصدار %1 مع CPAL</translation>
    </message>
    <message>
        <source>COLR version %1</source>
        <translation>COLR الإصدار %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>TrueType instructions</source>
        <translation>تعليمات TrueType</translation>
    </message>
    <message>
        <source>%1, face %2 of a collection of %3</source>
        <translation>%1، الوجه %2 من مجموعة من %3</translation>
    </message>
    <message>
        <source>%1, web font (WOFF)</source>
        <translation>%1، خط ويب (WOFF)</translation>
    </message>
    <message>
        <source>%1, web font (WOFF2)</source>
        <translation>%1، خط ويب (WOFF2)</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>قابل للتحرير</translation>
    </message>
    <message>
        <source>Preview and print</source>
        <translation>معاينة وطباعة</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>مقيد</translation>
    </message>
    <message>
        <source>Installable</source>
        <translation>قابل للتثبيت</translation>
    </message>
    <message>
        <source>, no subsetting</source>
        <translation>، بلا تجزئة</translation>
    </message>
    <message>
        <source>, bitmap only</source>
        <translation>، صورة نقطية فقط</translation>
    </message>
    <message>
        <source>not stated</source>
        <translation>غير مذكور</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>رفيع جدًا</translation>
    </message>
    <message>
        <source>Extra-light</source>
        <translation>خفيف جدًا</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>خفيف</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Semi-bold</source>
        <translation>شبه عريض</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>Extra-bold</source>
        <translation>عريض جدًا</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ultra-condensed</source>
        <translation>مضغوط للغاية</translation>
    </message>
    <message>
        <source>Extra-condensed</source>
        <translation>مضغوط جدًا</translation>
    </message>
    <message>
        <source>Condensed</source>
        <translation>مضغوط</translation>
    </message>
    <message>
        <source>Semi-condensed</source>
        <translation>شبه مضغوط</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Semi-expanded</source>
        <translation>شبه موسع</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>موسع</translation>
    </message>
    <message>
        <source>Extra-expanded</source>
        <translation>موسع جدًا</translation>
    </message>
    <message>
        <source>Ultra-expanded</source>
        <translation>موسع للغاية</translation>
    </message>
    <message>
        <source>Upright</source>
        <translation>قائم</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل (إيطالي)</translation>
    </message>
    <message>
        <source>Slanted</source>
        <translation>منحنٍ</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>see licence text</source>
        <translation>انظر نص الترخيص</translation>
    </message>
    <message>
        <source>%1 under 1 %</source>
        <translation>%1 أقل من 1 %</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation>%1 %2 %</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>The face cannot be read.</source>
        <translation>تعذرت قراءة الوجه.</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>التنسيق: %1</translation>
    </message>
    <message>
        <source>Glyphs: %1</source>
        <translation>الحروف الرسومية: %1</translation>
    </message>
    <message>
        <source>Characters mapped: %1</source>
        <translation>المحارف المعيّنة: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>Designer: %1</source>
        <translation>المصمم: %1</translation>
    </message>
    <message>
        <source>Vendor: %1</source>
        <translation>المورّد: %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>الترخيص: %1</translation>
    </message>
    <message>
        <source>Licence text: %1</source>
        <translation>نص الترخيص: %1</translation>
    </message>
    <message>
        <source>Licence address: %1</source>
        <translation>عنوان الترخيص: %1</translation>
    </message>
    <message>
        <source>Embedding: %1</source>
        <translation>التضمين: %1</translation>
    </message>
    <message>
        <source>Colour: %1</source>
        <translation>الألوان: %1</translation>
    </message>
    <message>
        <source>Variable axes: %1</source>
        <translation>المحاور المتغيرة: %1</translation>
    </message>
    <message>
        <source>Layout features: %1</source>
        <translation>ميزات التخطيط: %1</translation>
    </message>
    <message>
        <source>Hinting: %1</source>
        <translation>التلميح: %1</translation>
    </message>
    <message>
        <source>Weight class: %1</source>
        <translation>فئة السماكة: %1</translation>
    </message>
    <message>
        <source>Width class: %1</source>
        <translation>فئة العرض: %1</translation>
    </message>
    <message>
        <source>Slant: %1</source>
        <translation>الميل: %1</translation>
    </message>
    <message>
        <source>Monospaced: %1</source>
        <translation>ثابت العرض: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>no</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>اللغات</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>أنظمة الكتابة</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Font information</source>
        <translation>معلومات الخط</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>InfoText</name>
    <message>
        <source>Design axes</source>
        <translation>محاور التصميم</translation>
    </message>
    <message>
        <source>%1 - %2: minimum %3, default %4, maximum %5</source>
        <translation>%1 - %2: الأدنى %3، الافتراضي %4، الأقصى %5</translation>
    </message>
    <message>
        <source>Named instances</source>
        <translation>النسخ المسمّاة</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Font Subfamily - %1</source>
        <translation>النمط الفرعي للخط - %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>Info about %1 font family is not available</source>
        <translation>المعلومات عن عائلة الخطوط %1 غير متوفرة</translation>
    </message>
    <message>
        <source>Font info available only for TrueType &amp; OpenType files.</source>
        <translation>معلومات الخط متوفرة لملفات TrueType وOpenType فقط.</translation>
    </message>
    <message>
        <source>Summary of %1 Font Family</source>
        <translation>ملخص عائلة الخطوط %1</translation>
    </message>
    <message>
        <source>Quantity of font subfamilies - %1</source>
        <translation>عدد الأنماط الفرعية للخط - %1</translation>
    </message>
    <message>
        <source>Family size - %1</source>
        <translation>حجم العائلة - %1</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>الملفات:</translation>
    </message>
    <message>
        <source>%1 is damaged:</source>
        <translation>%1 تالف:</translation>
    </message>
    <message>
        <source>Face %1 of the collection</source>
        <translation>الوجه %1 من المجموعة</translation>
    </message>
</context>
<context>
    <name>InstallPlan</name>
    <message>
        <source>Not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Not a font file that can be read</source>
        <translation>ليس ملف خط قابلًا للقراءة</translation>
    </message>
    <message>
        <source>The font has no family name</source>
        <translation>ليس للخط اسم عائلة</translation>
    </message>
    <message>
        <source>A web font, which desktop programs cannot use: install its TrueType or OpenType file instead</source>
        <translation>خط ويب لا تستطيع برامج سطح المكتب استخدامه: ثبّت ملف TrueType أو OpenType الخاص به بدلاً منه</translation>
    </message>
</context>
<context>
    <name>InstalledFilter</name>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Reading the fonts&apos; properties...</source>
        <translation>جارٍ قراءة خصائص الخطوط...</translation>
    </message>
    <message>
        <source>Monospaced</source>
        <translation>ثابت العرض</translation>
    </message>
    <message>
        <source>Covers the sample text</source>
        <translation>يغطي نص العينة</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>متغير</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>ملوّن</translation>
    </message>
    <message>
        <source>With bold and italic</source>
        <translation>مع العريض والمائل</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>مسح التصفية</translation>
    </message>
    <message>
        <source>Show only the families that fit</source>
        <translation>إظهار العائلات المطابقة فقط</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>يحتوي على</translation>
    </message>
    <message>
        <source>Only the families that have every character typed here</source>
        <translation>العائلات التي تحتوي على كل حرف مكتوب هنا فقط</translation>
    </message>
    <message>
        <source>%1	%2</source>
        <translation>%1	%2</translation>
    </message>
    <message>
        <source>Filter (on): only the families that fit are shown</source>
        <translation>التصفية (مفعّلة): تظهر العائلات المطابقة فقط</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>تالفة</translation>
    </message>
</context>
<context>
    <name>InstalledPage</name>
    <message>
        <source>Increase size of fonts</source>
        <translation>تكبير حجم الخطوط</translation>
    </message>
    <message>
        <source>Decrease size of fonts</source>
        <translation>تصغير حجم الخطوط</translation>
    </message>
    <message>
        <source>Open HTML fonts list.</source>
        <translation>فتح قائمة الخطوط بصيغة HTML.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Char Map</source>
        <translation>خريطة المحارف</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>المحارف</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Add to Selected</source>
        <translation>إضافة إلى المحددة</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إزالة التثبيت</translation>
    </message>
    <message>
        <source>Installed fonts</source>
        <translation>الخطوط المثبّتة</translation>
    </message>
    <message>
        <source>SearchDialog</source>
        <translation>نافذة البحث</translation>
    </message>
    <message>
        <source>WinVisible</source>
        <translation>إظهار النافذة</translation>
    </message>
    <message>
        <source>Quantity %1 of %2</source>
        <translation>العدد %1 من %2</translation>
    </message>
    <message>
        <source>Quantity </source>
        <translation>العدد </translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>المثبّتة</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Main menu</source>
        <translation>القائمة الرئيسية</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Main menu (F10)</source>
        <translation>القائمة الرئيسية (F10)</translation>
    </message>
</context>
<context>
    <name>NameTable</name>
    <message>
        <source>Copyright</source>
        <translation>حقوق النشر</translation>
    </message>
    <message>
        <source>Unique font identifier</source>
        <translation>معرّف الخط الفريد</translation>
    </message>
    <message>
        <source>Full font name</source>
        <translation>اسم الخط الكامل</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Postscript name</source>
        <translation>اسم PostScript</translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation>العلامة التجارية</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>الصانع</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>المصمم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>URL vendor</source>
        <translation>رابط المورّد</translation>
    </message>
    <message>
        <source>URL designer</source>
        <translation>رابط المصمم</translation>
    </message>
    <message>
        <source>License description</source>
        <translation>وصف الترخيص</translation>
    </message>
    <message>
        <source>License info URL</source>
        <translation>رابط معلومات الترخيص</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>محجوز</translation>
    </message>
    <message>
        <source>Preferred family</source>
        <translation>العائلة المفضلة</translation>
    </message>
    <message>
        <source>Preferred subfamily</source>
        <translation>النمط الفرعي المفضل</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>نص العينة</translation>
    </message>
    <message>
        <source>PostScript CID findfont name</source>
        <translation>اسم findfont لـ PostScript CID</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>Cannot move &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>تعذّر نقل &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QuickSearch</name>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>SelectedPage</name>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Char Map</source>
        <translation>خريطة المحارف</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>المحارف</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إزالة التثبيت</translation>
    </message>
    <message>
        <source>Selected fonts</source>
        <translation>الخطوط المحددة</translation>
    </message>
    <message>
        <source>Selected </source>
        <translation>المحددة </translation>
    </message>
    <message>
        <source> No selected fonts</source>
        <translation> لا توجد خطوط محددة</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>المحددة</translation>
    </message>
    <message>
        <source>Selected List</source>
        <translation>قائمة المحددة</translation>
    </message>
</context>
<context>
    <name>StateFiles</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>تعذّر فتح &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the file holds %1 of the %2 bytes of a settings record; the default settings are used</source>
        <translation>يحتوي الملف على %1 من أصل %2 بايت لسجل الإعدادات؛ تُستخدم الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than the %2 MB this program reads; it is left as it is, and the default settings are used until the program ends</source>
        <translation>&quot;%1&quot; أكبر من %2 ميغابايت، وهو أقصى ما يقرؤه هذا البرنامج؛ يُترك الملف كما هو، وتُستخدم الإعدادات الافتراضية حتى ينتهي البرنامج</translation>
    </message>
</context>
<context>
    <name>TConfForm</name>
    <message>
        <source>Quillory</source>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>Do you really want to uninstall the font?</source>
        <translation>هل تريد حقًا إزالة تثبيت الخط؟</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>عدم إظهار هذه الرسالة مرة أخرى</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إزالة التثبيت</translation>
    </message>
    <message>
        <source>Uninstall the font family &quot;%1&quot;?</source>
        <translation>إزالة تثبيت عائلة الخطوط &quot;%1&quot;؟</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>The help pages are not installed: &quot;%1&quot; was not found.</source>
        <translation>صفحات المساعدة غير مثبّتة: لم يُعثر على &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>القائمة الرئيسية</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Send E-mail</source>
        <translation>إرسال بريد إلكتروني</translation>
    </message>
    <message>
        <source>Visit QLV Web Site</source>
        <translation>زيارة موقع QLV</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Quillory</source>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>Keep the window open and close it again later, or close without saving?</source>
        <translation>هل تُبقي النافذة مفتوحة لتغلقها لاحقًا مرة أخرى، أم تغلقها دون حفظ؟</translation>
    </message>
    <message>
        <source>Keep the window open</source>
        <translation>إبقاء النافذة مفتوحة</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>إغلاق دون حفظ</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>الألسنة</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إزالة التثبيت</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>متفرقات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Visible tabs:</source>
        <translation>الألسنة الظاهرة:</translation>
    </message>
    <message>
        <source>Selected List</source>
        <translation>قائمة المحددة</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>CharMap</source>
        <translation>خريطة المحارف</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Sample texts</source>
        <translation>نصوص العينة</translation>
    </message>
    <message>
        <source>Default text</source>
        <translation>النص الافتراضي</translation>
    </message>
    <message>
        <source>Show each family in its own script</source>
        <translation>عرض كل عائلة بنظام كتابتها</translation>
    </message>
    <message>
        <source>A family that cannot draw the sample text shows a sample of a script it has</source>
        <translation>العائلة التي لا تستطيع رسم نص العينة تعرض عينة بنظام كتابة تدعمه</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>Color of test text</source>
        <translation>لون نص التجربة</translation>
    </message>
    <message>
        <source>Color of test text background</source>
        <translation>لون خلفية نص التجربة</translation>
    </message>
    <message>
        <source>To swap colors</source>
        <translation>تبديل اللونين</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>مثال</translation>
    </message>
    <message>
        <source>Uninstall fonts to folder:</source>
        <translation>نقل الخطوط المزالة إلى المجلد:</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>To change folder</source>
        <translation>تغيير المجلد</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>التأكيد</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>صينية النظام</translation>
    </message>
    <message>
        <source>Move icon to system tray when minimized</source>
        <translation>نقل الأيقونة إلى صينية النظام عند التصغير</translation>
    </message>
    <message>
        <source>The folder name is too long: at most %1 bytes of it can be kept.</source>
        <translation>اسم المجلد طويل جدًا: يمكن الاحتفاظ بـ %1 بايت منه على الأكثر.</translation>
    </message>
    <message>
        <source>Select folder for uninstalled fonts</source>
        <translation>اختر مجلدًا للخطوط المزالة</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Please wait</source>
        <translation>يرجى الانتظار</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
</context>
<context>
    <name>ToolBands</name>
    <message>
        <source>Bold</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>UnderLine</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>StrikeOut</source>
        <translation>يتوسطه خط</translation>
    </message>
    <message>
        <source>Strike out</source>
        <translation>يتوسطه خط</translation>
    </message>
    <message>
        <source>Get text from clipboard</source>
        <translation>جلب النص من الحافظة</translation>
    </message>
    <message>
        <source>StyleChange</source>
        <translation>تغيير النمط</translation>
    </message>
    <message>
        <source>Enter your test text here</source>
        <translation>أدخل نص التجربة هنا</translation>
    </message>
    <message>
        <source>Cannot open clipboard</source>
        <translation>تعذّر فتح الحافظة</translation>
    </message>
</context>
<context>
    <name>UnicodeCharacter</name>
    <message>
        <source>Ctrl+Shift+U %1</source>
        <translation>Ctrl+Shift+U %1</translation>
    </message>
</context>
<context>
    <name>ZoomPage</name>
    <message>
        <source>Previous font</source>
        <translation>الخط السابق</translation>
    </message>
    <message>
        <source>Next font</source>
        <translation>الخط التالي</translation>
    </message>
    <message>
        <source>Axes and features</source>
        <translation>المحاور والميزات</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source> List: All</source>
        <translation> القائمة: الكل</translation>
    </message>
    <message>
        <source> List: Selected</source>
        <translation> القائمة: المحددة</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillory is already running and does not answer.
</source>
        <translation>Quillory يعمل بالفعل ولا يستجيب.
</translation>
    </message>
</context>
</TS>
