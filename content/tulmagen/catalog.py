"""What the demonstration encyclopedia is about: its sections, the headings of
the titles file, and the captions that the artwork shows. The artwork and the
data files both take their words from here, so that a section menu's icon, the
heading of the screen it opens and the titles file agree.

All texts are ordinary Arabic in logical order; the encoder turns them into
glyph codes.
"""

PRODUCT = "موسوعة المعارف الإسلامية"
PRODUCT_SHORT = "المعارف الإسلامية"
MAKER = "دار الرولو للبرمجيات"

# The nine sections: main-menu tile k (1..9) -> (section menu class, name,
# emblem pictogram, theme colour).
SECTIONS = {
    1: ("Tfrm41", "الفقه الإسلامي", "scales", (38, 92, 120)),
    2: ("Tfrm51", "العقيدة", "star", (52, 78, 130)),
    3: ("Tfrm01", "الحضارة الإسلامية", "arch", (120, 74, 40)),
    4: ("Tfrm31", "السيرة النبوية", "palm", (40, 104, 74)),
    5: ("Tfrm21", "التاريخ الإسلامي", "scroll", (110, 60, 52)),
    6: ("Tfrm11", "الأعلام", "quill", (74, 62, 120)),
    7: ("Tfrm61", "القرآن الكريم", "mushaf", (28, 96, 84)),
    8: ("Tfrm71", "الأخلاق والآداب", "lamp", (124, 92, 36)),
    9: ("Tfrm81", "المساجد والمعالم", "minaret", (46, 84, 112)),
}
SECTION_OF_MENU = {v[0]: k for k, v in SECTIONS.items()}

# The viewers' chooser opens on line 17 and lists its whole-text entry from
# line 17, 32 or 37: one caption, so that the closed chooser names the entry
# it stands on.
WHOLE_TEXT = "النص كاملا"

# Lines of the titles file "data\veram002", by line number.
TITLES = {
    1: "أسئلة الطهارة", 2: "أسئلة الصلاة", 3: "أسئلة الزكاة", 4: "أسئلة الصيام",
    5: "أسئلة الحج", 6: "أسئلة البيوع", 7: "أسئلة الأسرة", 8: "أسئلة الأطعمة",
    9: "أسئلة الأيمان والنذور", 10: "أسئلة الآداب",
    11: "العمارة", 12: "العلوم", 13: "الفنون", 14: "المدن", 15: "الطب", 16: "الخط العربي",
    17: WHOLE_TEXT,
    18: "تعريف", 19: "تاريخ", 20: "إنجازات", 21: "آثار", 22: "مصادر", 23: "فوائد",
    24: "عصر النبوة", 25: "الخلافة الراشدة", 26: "الدولة الأموية", 27: "الدولة العباسية",
    28: "الأندلس",
    29: "موضوعات عامة", 30: "مختارات", 31: "ملحق",
    32: WHOLE_TEXT,
    33: "التعريف", 34: "النشأة", 35: "الآثار", 36: "المصادر",
    37: WHOLE_TEXT,
    38: "التعريف", 39: "الحكم", 40: "الأدلة", 41: "الشروط", 42: "الأركان", 43: "المراجع",
    44: "كتاب العبادات", 45: "كتاب المعاملات", 46: "كتاب الفرائض", 47: "كتاب الأحكام",
    48: "كتاب الآداب", 49: "كتاب السير",
    50: "الحنفية", 51: "المالكية", 52: "الشافعية", 53: "شرح",
    54: "أركان الإيمان", 55: "أسماء الله الحسنى",
    56: "المولد والنشأة", 57: "البعثة", 58: "الهجرة", 59: "الغزوات", 60: "الشمائل",
    61: "العهد المكي", 62: "العهد المدني", 63: "الصحابة", 64: "أمهات المؤمنين",
    65: "مكارم الأخلاق", 66: "آداب المسلم", 67: "الأسرة",
    68: "علوم القرآن", 69: "فهرس", 70: "تنبيه",
    71: "أسباب النزول", 72: "المدن الإسلامية",
    73: "الموقع", 74: "التسمية", 75: "التأسيس", 76: "العمارة", 77: "التوسعات",
    78: "المآذن", 79: "القباب", 80: "المحراب", 81: "الترميم", 82: "الزيارة",
    83: "أعلام", 84: "المسائل", 85: "كتب أخرى", 86: "التلاوات", 87: "ملاحظات", 88: "إضافات",
    89: "السورة", 90: "التسمية", 91: "النزول", 92: "المقاصد", 93: "الفضائل",
    94: "تلاوة", 95: "الفلك", 96: "المخطوطات", 97: "الوفود",
    98: "رواد العلوم", 99: "مصطلحات حضارية", 100: "موضوعات القرآن", 101: "تراجم الأعلام",
}
TITLE_LINES = 101

# The 56 icons of the section menus: (menu class, image) -> (caption, pictogram).
# A caption shows in two lines where it holds "|".
ICONS = {
    ("Tfrm01", "Image13"): ("مصطلحات|حضارية", "dictionary"),
    ("Tfrm01", "Image11"): (TITLES[95], "telescope"),
    ("Tfrm01", "Image12"): (TITLES[96], "manuscript"),
    ("Tfrm01", "Image2"): (TITLES[13], "brush"),
    ("Tfrm01", "Image9"): ("الخط|العربي", "pen"),
    ("Tfrm01", "Image6"): (TITLES[15], "bowl"),
    ("Tfrm01", "Image7"): (TITLES[12], "astrolabe"),
    ("Tfrm01", "Image4"): (TITLES[14], "city"),
    ("Tfrm01", "Image8"): (TITLES[11], "arch"),
    ("Tfrm01", "Image1"): ("الفهرس|المصور", "grid"),
    ("Tfrm01", "Image3"): ("رواد|العلوم", "people"),
    ("Tfrm11", "Image2"): ("معجم|الأعلام", "people"),
    ("Tfrm11", "Image7"): ("معجم|الكتب", "books"),
    ("Tfrm11", "Image1"): ("معجم|الأماكن", "city"),
    ("Tfrm11", "Image4"): ("تراجم|الأعلام", "tree"),
    ("Tfrm21", "Image2"): ("عصر|النبوة", "palm"),
    ("Tfrm21", "Image8"): ("الخلافة|الراشدة", "crescent"),
    ("Tfrm21", "Image9"): ("الدولة|الأموية", "dome"),
    ("Tfrm21", "Image1"): ("الدولة|العباسية", "minaret"),
    ("Tfrm21", "Image4"): (TITLES[28], "arch"),
    ("Tfrm31", "Image7"): ("المولد|والنشأة", "star"),
    ("Tfrm31", "Image2"): (TITLES[57], "lamp"),
    ("Tfrm31", "Image1"): (TITLES[58], "palm"),
    ("Tfrm31", "Image6"): (TITLES[59], "crescent"),
    ("Tfrm31", "Image4"): (TITLES[60], "tree"),
    ("Tfrm31", "Image8"): ("العهد|المكي", "kaaba"),
    ("Tfrm31", "Image9"): ("العهد|المدني", "dome"),
    ("Tfrm31", "Image10"): (TITLES[63], "people"),
    ("Tfrm31", "Image11"): ("أمهات|المؤمنين", "list"),
    ("Tfrm31", "Image13"): (TITLES[97], "scroll"),
    ("Tfrm31", "Image3"): ("مواقف|نبوية", "grid"),
    ("Tfrm41", "Image12"): ("معجم|المصطلحات", "dictionary"),
    ("Tfrm41", "Image14"): ("موضوعات|فقهية", "list"),
    ("Tfrm41", "Image3"): ("الطهارة", "question"),
    ("Tfrm41", "Image2"): ("الصلاة", "question"),
    ("Tfrm41", "Image6"): ("الزكاة", "question"),
    ("Tfrm41", "Image1"): ("الصيام", "question"),
    ("Tfrm41", "Image10"): ("الحج", "question"),
    ("Tfrm41", "Image4"): ("البيوع", "question"),
    ("Tfrm41", "Image9"): ("الأسرة", "question"),
    ("Tfrm41", "Image11"): ("الأطعمة", "question"),
    ("Tfrm41", "Image8"): ("الأيمان|والنذور", "question"),
    ("Tfrm41", "Image7"): ("الآداب", "question"),
    ("Tfrm41", "Image15"): ("المكتبة", "books"),
    ("Tfrm51", "Image9"): ("أركان|الإيمان", "star"),
    ("Tfrm51", "Image2"): ("الأسماء|الحسنى", "crescent"),
    ("Tfrm61", "Image2"): ("علوم|القرآن", "tree"),
    ("Tfrm61", "Image4"): ("موضوعات|القرآن", "list"),
    ("Tfrm61", "Image1"): ("المصحف|الشريف", "mushaf"),
    ("Tfrm61", "Image8"): ("أسباب|النزول", "scroll"),
    ("Tfrm61", "Image6"): (TITLES[86], "speaker"),
    ("Tfrm71", "Image2"): ("مكارم|الأخلاق", "lamp"),
    ("Tfrm71", "Image9"): ("آداب|المسلم", "people"),
    ("Tfrm71", "Image8"): (TITLES[67], "dome"),
    ("Tfrm81", "Image2"): ("المساجد|الكبرى", "minaret"),
    ("Tfrm81", "Image9"): ("المدن|الإسلامية", "city"),
}

# The volume shelf, books left to right: the volume each opens (0..11).
SHELF_VOLUMES = [5, 8, 4, 6, 7, 3, 0, 1, 2, 10, 11, 9]
# Reader heading parts of volume k (Titles lines, in reading order).
VOLUME_PARTS = {
    0: (44, 50), 1: (45, 50), 2: (48, 50), 3: (47, 53, 50), 4: (44, 52), 5: (45, 52),
    6: (48, 52), 7: (49, 52), 8: (47, 53, 52), 9: (46, 51), 10: (47, 53, 51), 11: (48, 51),
}

# Screens whose background shows their own heading (no heading label).
PAINTED_HEADINGS = {
    "Tfrm82": "المساجد الكبرى", "Tfrm45": "موضوعات فقهية", "Tfrm34": "مواقف نبوية",
    "Tfrm47": "معجم المصطلحات", "Tfrm04": "الفهرس المصور",
}

# The seven categories of the list with seven category buttons, 1..7.
CATEGORIES_34 = ["العبادات", "المعاملات", "الأخلاق", "الدعوة", "الجهاد", "الأسرة", "المجتمع"]

# Topic kinds of the category browser (icon kind 1..9 of its topic titles) and
# the stored bitmap that shows each; BITMAP_7 is stored but never shown.
TOPIC_KINDS = {
    1: ("article", "BITMAP_6"), 2: ("person", "BITMAP_4"), 3: ("place", "BITMAP_3"),
    4: ("place", "BITMAP_3"), 5: ("book", "BITMAP_1"), 6: ("building", "BITMAP_2"),
    7: ("picture", "BITMAP_8"), 8: ("map", "BITMAP_9"), 9: ("star", "BITMAP_5"),
}
BITMAP_PICTOS = {
    "BITMAP_1": "book", "BITMAP_2": "dome", "BITMAP_3": "city", "BITMAP_4": "person",
    "BITMAP_5": "star", "BITMAP_6": "page", "BITMAP_7": "page", "BITMAP_8": "picture",
    "BITMAP_9": "map",
}

# The introduction page (one page for all nine section menus).
INTRODUCTION = [
    "كيف تستخدم الموسوعة",
    "اختر قسما من الأقسام التسعة في الواجهة الرئيسة، ثم اختر موضوعا من أيقونات القسم.",
    "تتصفح القوائم بالأسهم على جانبها، وتقلب الصفحات بأزرار الصفحة التالية والسابقة.",
    "وفي قوائم العناوين زر للبحث: اكتب كلمة بلوحة المفاتيح فتظهر أول نتيجة تحتويها.",
    "ويمكنك التنقل بلوحة المفاتيح: الأسهم تنقل المؤشر، والإدخال يختار، والهروب يرجع.",
    "وزر الرجوع في أسفل كل شاشة يعيدك إلى الشاشة التي قبلها.",
]

# The credits file "data\veram001", one line each (rolled in the about screen).
CREDITS = [
    PRODUCT,
    "الإصدار الأول",
    "إعداد المادة العلمية",
    "لجنة من أهل العلم",
    "المراجعة الشرعية",
    "هيئة التحرير",
    "التصميم الفني",
    "قسم الرسوم",
    "البرمجة",
    "فريق التطوير",
    "التسجيلات الصوتية",
    "نخبة من القراء",
    MAKER,
    "جميع الحقوق محفوظة",
]

# The about screen's ticker phrases and the launcher's captions.
TICKER = [PRODUCT, "بسم الله الرحمن الرحيم", "العلم نور", "اقرأ باسم ربك الذي خلق",
          "وقل رب زدني علما", MAKER]
SETUP_BUTTONS = {"Label1": "تثبيت", "Label3": "تشغيل", "Label2": "خروج"}

# The Arabic alphabet in the order of the paged list's letter panel (1..28).
ALPHABET = "ابتثجحخدذرزسشصضطظعغفقكلمنهوي"

# The 114 suras, in order (a name of two words is joined by _ here).
SURAS = (
    "الفاتحة البقرة آل_عمران النساء المائدة الأنعام الأعراف الأنفال التوبة يونس هود يوسف الرعد إبراهيم "
    "الحجر النحل الإسراء الكهف مريم طه الأنبياء الحج المؤمنون النور الفرقان الشعراء النمل القصص "
    "العنكبوت الروم لقمان السجدة الأحزاب سبأ فاطر يس الصافات ص الزمر غافر فصلت الشورى الزخرف الدخان "
    "الجاثية الأحقاف محمد الفتح الحجرات ق الذاريات الطور النجم القمر الرحمن الواقعة الحديد المجادلة "
    "الحشر الممتحنة الصف الجمعة المنافقون التغابن الطلاق التحريم الملك القلم الحاقة المعارج نوح الجن "
    "المزمل المدثر القيامة الإنسان المرسلات النبأ النازعات عبس التكوير الانفطار المطففين الانشقاق "
    "البروج الطارق الأعلى الغاشية الفجر البلد الشمس الليل الضحى الشرح التين العلق القدر البينة الزلزلة "
    "العاديات القارعة التكاثر العصر الهمزة الفيل قريش الماعون الكوثر الكافرون النصر المسد الإخلاص "
    "الفلق الناس"
)
SURAS = [name.replace("_", " ") for name in SURAS.split()]

# Where the page-spread viewer's index picture shows sura k (1..114): five
# columns read from the right, 23 rows of 17 pixels; (left, top, right,
# bottom) in form pixels. The sura frame table "data\1veram67" holds these.
SURA_COLUMNS = (508, 382, 256, 130, 4)
SURA_TOP, SURA_ROW, SURA_WIDTH = 66, 17, 126


def sura_frame(k):
    col, row = divmod(k - 1, 23)
    left, top = SURA_COLUMNS[col], SURA_TOP + SURA_ROW * row
    return (left, top, left + SURA_WIDTH, top + SURA_ROW)
