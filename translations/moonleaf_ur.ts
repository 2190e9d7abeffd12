<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur_PK">
<context>
    <name>AnnouncedStarts</name>
    <message>
        <source>Month Start Not Recorded</source>
        <extracomment>The heading when a month start (typed, or an answer to the sighting question) cannot stand; the reason follows.</extracomment>
        <translation>مہینے کا آغاز درج نہیں ہوا</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Veruz Ididadoz is already running!<byte value="xd"/>
- Check your Task-Bar Icon</source>
        <extracomment>Shown by a second copy of the program; &quot;Veruz Ididadoz&quot; is the program&apos;s display name, kept as it is.</extracomment>
        <translation>‏Veruz Ididadoz پہلے سے چل رہا ہے!<byte value="xd"/>
- ٹاسک بار میں اس کا آئیکن دیکھیں</translation>
    </message>
</context>
<context>
    <name>DateTexts</name>
    <message>
        <source>January</source>
        <translation>جنوری</translation>
    </message>
    <message>
        <source>February</source>
        <translation>فروری</translation>
    </message>
    <message>
        <source>March</source>
        <translation>مارچ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>اپریل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مئی</translation>
    </message>
    <message>
        <source>June</source>
        <translation>جون</translation>
    </message>
    <message>
        <source>July</source>
        <translation>جولائی</translation>
    </message>
    <message>
        <source>August</source>
        <translation>اگست</translation>
    </message>
    <message>
        <source>September</source>
        <translation>ستمبر</translation>
    </message>
    <message>
        <source>October</source>
        <translation>اکتوبر</translation>
    </message>
    <message>
        <source>November</source>
        <translation>نومبر</translation>
    </message>
    <message>
        <source>December</source>
        <translation>دسمبر</translation>
    </message>
    <message>
        <source>Muharram</source>
        <extracomment>First month of the Hijri (Islamic) calendar.</extracomment>
        <translation>محرم</translation>
    </message>
    <message>
        <source>Safar</source>
        <extracomment>Second Hijri month.</extracomment>
        <translation>صفر</translation>
    </message>
    <message>
        <source>Rabi&apos; Al-Awwal</source>
        <extracomment>Third Hijri month (Rabi&apos; al-Awwal).</extracomment>
        <translatorcomment>CLDR writes this month &quot;ر بیع&quot; with a stray space after the ر; Urdu readers write ربیع as one word.</translatorcomment>
        <translation>ربیع الاول</translation>
    </message>
    <message>
        <source>Rabi&apos; Al-Thani</source>
        <extracomment>Fourth Hijri month (Rabi&apos; al-Akhir, also called Rabi&apos; al-Thani).</extracomment>
        <translatorcomment>CLDR writes this month &quot;ر بیع&quot; with a stray space after the ر; Urdu readers write ربیع as one word.</translatorcomment>
        <translation>ربیع الثانی</translation>
    </message>
    <message>
        <source>Jumada Al-Awwal</source>
        <extracomment>Fifth Hijri month (Jumada al-Ula).</extracomment>
        <translation>جمادی الاول</translation>
    </message>
    <message>
        <source>Jumada Al-Thani</source>
        <extracomment>Sixth Hijri month (Jumada al-Akhirah, also called Jumada al-Thani).</extracomment>
        <translation>جمادی الثانی</translation>
    </message>
    <message>
        <source>Rajab</source>
        <extracomment>Seventh Hijri month.</extracomment>
        <translation>رجب</translation>
    </message>
    <message>
        <source>Sha&apos;ban</source>
        <extracomment>Eighth Hijri month.</extracomment>
        <translation>شعبان</translation>
    </message>
    <message>
        <source>Ramadhan</source>
        <extracomment>Ninth Hijri month, the month of fasting.</extracomment>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <extracomment>Tenth Hijri month.</extracomment>
        <translation>شوال</translation>
    </message>
    <message>
        <source>Dhu Al-Qi&apos;da</source>
        <extracomment>Eleventh Hijri month (Dhu al-Qa&apos;dah).</extracomment>
        <translatorcomment>CLDR ends this month with ۃ (teh marbuta goal); Urdu readers write the final letter as ہ, as in ذوالقعدہ and ذوالحجہ.</translatorcomment>
        <translation>ذوالقعدہ</translation>
    </message>
    <message>
        <source>Dhu Al-Hijjah</source>
        <extracomment>Twelfth Hijri month, the month of the pilgrimage.</extracomment>
        <translatorcomment>CLDR ends this month with ۃ (teh marbuta goal); Urdu readers write the final letter as ہ, as in ذوالقعدہ and ذوالحجہ.</translatorcomment>
        <translation>ذوالحجہ</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>اتوار</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>پیر</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>منگل</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>بدھ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>جمعرات</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>جمعہ</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>ہفتہ</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>Column heading of the month grid (50 pixels wide): Sunday.</extracomment>
        <translation>اتوار</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Column heading of the month grid: Monday.</extracomment>
        <translation>پیر</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Column heading of the month grid: Tuesday.</extracomment>
        <translation>منگل</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Column heading of the month grid: Wednesday.</extracomment>
        <translation>بدھ</translation>
    </message>
    <message>
        <source>Thur</source>
        <extracomment>Column heading of the month grid: Thursday (four letters in English).</extracomment>
        <translation>جمعرات</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Column heading of the month grid: Friday.</extracomment>
        <translation>جمعہ</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Column heading of the month grid: Saturday.</extracomment>
        <translation>ہفتہ</translation>
    </message>
    <message>
        <source>%1 %2, %3 A.H.</source>
        <comment>Hijri date: day, month, year of the Hijra; Arabic writes the year marker as هـ</comment>
        <translation>%1 %2 %3ھ</translation>
    </message>
    <message>
        <source>%1 %2, %3 B.H.</source>
        <comment>Hijri date of a year before the Hijra</comment>
        <translation>%1 %2 %3 قبل ہجرت</translation>
    </message>
    <message>
        <source>%1 %2, %3 C.E.</source>
        <comment>Gregorian date: day, month, year of the common era; Arabic writes the marker as م</comment>
        <translation>%1 %2 %3ء</translation>
    </message>
    <message>
        <source>%1 %2, %3 B.C.</source>
        <comment>Gregorian date before the common era</comment>
        <translation>%1 %2 %3 قبل مسیح</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>the 1st day of a month (French: 1er)</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>21st, 31st day of a month</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <comment>2nd, 22nd day of a month</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <comment>3rd, 23rd day of a month</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <comment>4th..20th, 24th..30th day of a month</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <extracomment>One day in both calendars: the Hijri date = the Gregorian date.</extracomment>
        <translation>%1 بمطابق %2</translation>
    </message>
    <message numerus="yes">
        <source>Hijri Date Adjusted by %n day(s)</source>
        <extracomment>Tray tip line while the user&apos;s correction of the Hijri date is in force; the number shown is -2..2, with its sign.</extracomment>
        <translation>
            <numerusform>ہجری تاریخ میں %n دن کی تصحیح کی گئی ہے</numerusform>
            <numerusform>ہجری تاریخ میں %n دن کی تصحیح کی گئی ہے</numerusform>
        </translation>
    </message>
    <message>
        <source>** Today is %1</source>
        <extracomment>Last line of the tray tip on a holy day; %1 is the holy day&apos;s name.</extracomment>
        <translation>** آج %1 ہے</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Gregorian month and year over the month grid</comment>
        <translation>%1 %2ء</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>the first and the last Hijri month a Gregorian month touches</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Hijri month(s) and Hijri year over the month grid</comment>
        <translation>%1 %2ھ</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month of a year</comment>
        <extracomment>A Hijri month (%1) of a year (%2) in the reason a month start is refused: &quot;Ramadhan 1447&quot;.</extracomment>
        <translation>%1 %2ھ</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar</source>
        <extracomment>Why a month start is refused: %1 is a Hijri month and its year.</extracomment>
        <translation>%1 کیلنڈر کی حد سے باہر ہے</translation>
    </message>
    <message>
        <source>%1 begins on %2 by the %3 method: an announced first day may differ from it by at most %4 days, not %5</source>
        <extracomment>Why a month start is refused: %1 a Hijri month and year, %2 its first day (YYYY-MM-DD) by the method %3, %4 the most days an announcement may move it, %5 the days it would.</extracomment>
        <translation>%3 طریقے کے مطابق %1 کا آغاز ⁦%2⁩ کو ہوتا ہے: اعلان شدہ پہلی تاریخ اس سے زیادہ سے زیادہ %4 دن مختلف ہو سکتی ہے، %5 دن نہیں</translation>
    </message>
    <message>
        <source>with %1 beginning on %2 and %3 on %4, %1 would have %5 days; a month has 29 or 30</source>
        <extracomment>Why a month start is refused: with %1 beginning on %2 and %3 on %4, %1 would have %5 days.</extracomment>
        <translation>اگر %1 کا آغاز ⁦%2⁩ کو اور %3 کا ⁦%4⁩ کو ہو تو %1 میں %5 دن ہوں گے؛ جبکہ مہینہ انتیس یا تیس دن کا ہوتا ہے</translation>
    </message>
    <message>
        <source>with %1 beginning on %2 and %3 on %4, the %5 months from %1 would have %6 days; they have %7 to %8</source>
        <extracomment>Why a month start is refused: %5 months from %1 would have %6 days; they have %7 to %8.</extracomment>
        <translation>اگر %1 کا آغاز ⁦%2⁩ کو اور %3 کا ⁦%4⁩ کو ہو تو %1 سے شروع ہونے والے %5 مہینوں میں %6 دن ہوں گے؛ جبکہ ان میں %7 سے %8 دن ہوتے ہیں</translation>
    </message>
    <message>
        <source>INPUT RANGE ERROR!</source>
        <extracomment>A refused conversion: the date would leave the years 1..9999.</extracomment>
        <translation>خرابی: تاریخ حد سے باہر ہے!</translation>
    </message>
    <message>
        <source>OFFSET RANGE ERROR. HIJRI ADJUSTMENT CANNOT EXCEED +/- 2 DAYS!</source>
        <extracomment>A refused conversion: the stored correction is outside -2..+2 days.</extracomment>
        <translation>خرابی: ہجری تاریخ کی تصحیح دو دن سے زیادہ (آگے یا پیچھے) نہیں ہو سکتی!</translation>
    </message>
    <message>
        <source>Umm al-Qura</source>
        <extracomment>Saudi Arabia&apos;s official calendar, a calculation method&apos;s name.</extracomment>
        <translation>ام القریٰ</translation>
    </message>
    <message>
        <source>Tabular (civil)</source>
        <extracomment>The arithmetic (tabular) Islamic calendar, a calculation method&apos;s name.</extracomment>
        <translation>جدولی (سول)</translation>
    </message>
    <message>
        <source>Calculated</source>
        <extracomment>The program&apos;s own calendar from the Moon&apos;s age, a calculation method&apos;s name.</extracomment>
        <translation>حسابی</translation>
    </message>
</context>
<context>
    <name>HijriTodayText</name>
    <message>
        <source>predicted</source>
        <extracomment>After a Hijri date: the day lies after the last announced month start, so the date is the calendar&apos;s prediction, not yet confirmed.</extracomment>
        <translation>تخمینی</translation>
    </message>
    <message>
        <source>since sunset</source>
        <translation>غروب آفتاب سے</translation>
    </message>
    <message>
        <source>since 19:30</source>
        <translation>شام ساڑھے سات بجے سے</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two notes after a date, as in &quot;(since sunset, predicted)&quot;.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A date or description (%1) with notes about it (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>HolyDayCalendar</name>
    <message>
        <source>Fasting: %1</source>
        <extracomment>A Sunnah fasting day in the holy-day list: &quot;Fasting: Monday&quot;, &quot;Fasting: The White Days&quot;.</extracomment>
        <translation>روزہ: %1</translation>
    </message>
    <message>
        <source>A Sunnah fast.</source>
        <translation>سنت روزہ۔</translation>
    </message>
</context>
<context>
    <name>HolyDays</name>
    <message>
        <source>New Year</source>
        <extracomment>Holy day: 1 Muharram, the Islamic New Year.</extracomment>
        <translation>اسلامی نیا سال</translation>
    </message>
    <message>
        <source>Islamic New Year. A new year in the Islamic &quot;Hijri&quot; Calendar.</source>
        <extracomment>1 Muharram. &quot;Hijri&quot; is the name of the Islamic calendar.</extracomment>
        <translation>اسلامی نیا سال۔ اسلامی &quot;ہجری&quot; کیلنڈر میں نئے سال کا آغاز۔</translation>
    </message>
    <message>
        <source>Ashura</source>
        <extracomment>Holy day: 10 Muharram (&apos;Ashura&apos;).</extracomment>
        <translation>عاشورہ</translation>
    </message>
    <message>
        <source>Ashura - (10th day) Fasting, the day Noah&apos;s ark came to rest. Also day Prophet Ibrahim was born and the Ka&apos;ba was built.</source>
        <extracomment>10 Muharram: a day of fasting; tradition says Noah&apos;s ark came to rest, Abraham was born and the Ka&apos;ba was built on it.</extracomment>
        <translation>عاشورہ - (دسویں تاریخ) روزے کا دن، جس دن حضرت نوح علیہ السلام کی کشتی ٹھہری۔ اسی دن حضرت ابراہیم علیہ السلام کی ولادت ہوئی اور کعبہ تعمیر ہوا۔</translation>
    </message>
    <message>
        <source>Milad-un-Nabi</source>
        <extracomment>Holy day: 12 Rabi&apos; al-Awwal, the Prophet&apos;s birthday (al-Mawlid an-Nabawi).</extracomment>
        <translation>میلاد النبی</translation>
    </message>
    <message>
        <source>Milad-un-Nabi - Prophet Muhammad&apos;s Birthday (May Allah&apos;s peace and blessings be uphon him).</source>
        <extracomment>12 Rabi&apos; al-Awwal. Keep the blessing on the Prophet (in Arabic: صلى الله عليه وسلم); &quot;uphon&quot; is the English text&apos;s own spelling of &quot;upon&quot;.</extracomment>
        <translation>میلاد النبی - حضرت محمد صلی اللہ علیہ وسلم کا یوم ولادت۔</translation>
    </message>
    <message>
        <source>Laylut-ul-Mir&apos;aj</source>
        <extracomment>Holy day: 27 Rajab, the Night Journey and Ascension (al-Isra&apos; wal-Mi&apos;raj).</extracomment>
        <translation>شب معراج</translation>
    </message>
    <message>
        <source>Laylut-ul-Mir&apos;aj. Night of Ascension. Prophet&apos;s Journey from Makka to Jerusalem to heaven and back in the same night.</source>
        <extracomment>27 Rajab: the Prophet&apos;s night journey from Mecca to Jerusalem and his ascension.</extracomment>
        <translation>شب معراج۔ اسرا و معراج کی رات۔ نبی اکرم صلی اللہ علیہ وسلم کا ایک ہی رات میں مکہ سے بیت المقدس، وہاں سے آسمانوں تک اور پھر واپسی کا سفر۔</translation>
    </message>
    <message>
        <source>Ramadhan</source>
        <extracomment>Holy day: 1 Ramadhan, the first day of the fast (here the name of the day, not the month).
----------
The month of the obligatory fast (a row of the Sunnah fasting table, never shown as a fast).</extracomment>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>Beginning of Ramadhan - First day of Fasting.</source>
        <extracomment>1 Ramadhan.</extracomment>
        <translation>آغاز رمضان - پہلا روزہ۔</translation>
    </message>
    <message>
        <source>Nazul Al-Qur&apos;an</source>
        <extracomment>Holy day: 17 Ramadhan, the descent of the Qur&apos;an (Nuzul al-Qur&apos;an).</extracomment>
        <translation>نزول قرآن</translation>
    </message>
    <message>
        <source>Ramadhan - Nazul Al-Qur&apos;an.</source>
        <extracomment>17 Ramadhan.</extracomment>
        <translation>رمضان - نزول قرآن۔</translation>
    </message>
    <message>
        <source>Laylat-ul-Qadr</source>
        <extracomment>Holy day: the Night of Power (Laylat al-Qadr), marked on 19..29 Ramadhan.</extracomment>
        <translation>شب قدر</translation>
    </message>
    <message>
        <source>Laylat-ul-Qadr (Night of Power). The Actual night is unknown, known to be within last ten days of Ramadhan).</source>
        <extracomment>19..29 Ramadhan. The English text has an unpaired closing parenthesis of its own.</extracomment>
        <translation>شب قدر (قدر کی رات)۔ اصل رات معلوم نہیں، البتہ یہ رمضان کے آخری عشرے میں ہوتی ہے۔</translation>
    </message>
    <message>
        <source>Eid-ul-Fitr</source>
        <extracomment>Holy day: 1 Shawwal, the feast at the end of Ramadhan.
----------
1 Shawwal, on which fasting is forbidden.</extracomment>
        <translation>عید الفطر</translation>
    </message>
    <message>
        <source>Eid-ul-Fitr.</source>
        <extracomment>1 Shawwal.</extracomment>
        <translation>عید الفطر۔</translation>
    </message>
    <message>
        <source>The Hajj</source>
        <extracomment>Holy day: 8..9 Dhu al-Hijjah, the pilgrimage to Mecca.</extracomment>
        <translation>حج</translation>
    </message>
    <message>
        <source>The Hajj (Pilgrimage to Makka).</source>
        <extracomment>8..9 Dhu al-Hijjah.</extracomment>
        <translation>حج (مکہ مکرمہ میں بیت اللہ کا حج)۔</translation>
    </message>
    <message>
        <source>Eid-ul-Adha</source>
        <extracomment>Holy day: 10 Dhu al-Hijjah, the feast of the sacrifice.</extracomment>
        <translation>عید الاضحی</translation>
    </message>
    <message>
        <source>Eid-ul-Adha.</source>
        <extracomment>10 Dhu al-Hijjah.</extracomment>
        <translation>عید الاضحی۔</translation>
    </message>
    <message>
        <source>Eid-ul-Adha and the days of Tashriq</source>
        <extracomment>10..13 Dhu al-Hijjah, on which fasting is forbidden.</extracomment>
        <translation>عید الاضحی اور ایام تشریق</translation>
    </message>
    <message>
        <source>The Day of Arafah</source>
        <extracomment>9 Dhu al-Hijjah, a Sunnah fast.</extracomment>
        <translation>یوم عرفہ</translation>
    </message>
    <message>
        <source>Tasu&apos;a and Ashura</source>
        <extracomment>9 and 10 Muharram, a Sunnah fast.</extracomment>
        <translation>تاسوعا اور عاشورہ</translation>
    </message>
    <message>
        <source>The White Days</source>
        <extracomment>The 13th, 14th and 15th of every Hijri month (al-Ayyam al-Bid), a Sunnah fast.</extracomment>
        <translation>ایام بیض</translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>The weekly Sunnah fast on Mondays.</extracomment>
        <translation>پیر</translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>The weekly Sunnah fast on Thursdays.</extracomment>
        <translation>جمعرات</translation>
    </message>
</context>
<context>
    <name>NewsTransport</name>
    <message>
        <source>Not sent: the proxy user name contains &quot;:&quot;, which HTTP cannot pass on</source>
        <translation>نہیں بھیجا گیا: پراکسی کے صارف نام میں &quot;:&quot; شامل ہے، جسے HTTP آگے نہیں بھیج سکتا</translation>
    </message>
</context>
<context>
    <name>Place</name>
    <message>
        <source>expected LAT,LON in decimal degrees, such as 21.4225,39.8262</source>
        <extracomment>What a place looks like; the digits are typed as they stand (Western, a dot for the decimals), so they stay so in a translation.</extracomment>
        <translation>مطلوبہ شکل: اعشاری درجوں میں ⁦LAT,LON⁩، جیسے ⁦21.4225,39.8262⁩</translation>
    </message>
    <message>
        <source>no place given: %1</source>
        <extracomment>A place refused; %1 says what a place looks like.</extracomment>
        <translation>کوئی مقام درج نہیں کیا گیا: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a place: %2</source>
        <extracomment>A place refused: %1 is what was typed, %2 says what a place looks like.</extracomment>
        <translation>&quot;⁦%1⁩&quot; درست مقام نہیں ہے: %2</translation>
    </message>
    <message>
        <source>latitude %1 is outside -90..90</source>
        <extracomment>A place refused: %1 is the latitude typed.</extracomment>
        <translation>عرض بلد ⁦%1⁩ حد ⁦-90..90⁩ سے باہر ہے</translation>
    </message>
    <message>
        <source>longitude %1 is outside -180..180</source>
        <extracomment>A place refused: %1 is the longitude typed.</extracomment>
        <translation>طول بلد ⁦%1⁩ حد ⁦-180..180⁩ سے باہر ہے</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Tomorrow: %1 (%2)</source>
        <translation>کل: %1 (%2)</translation>
    </message>
    <message>
        <source>Tomorrow: a Sunnah fast, %1 (%2)</source>
        <translation>کل: سنت روزہ، %1 (%2)</translation>
    </message>
    <message>
        <source>Tomorrow: %1, and a Sunnah fast (%2)</source>
        <translation>کل: %1، اور سنت روزہ (%2)</translation>
    </message>
    <message>
        <source>Today: %1 (%2)</source>
        <translation>آج: %1 (%2)</translation>
    </message>
    <message>
        <source>Today: a Sunnah fast, %1 (%2)</source>
        <translation>آج: سنت روزہ، %1 (%2)</translation>
    </message>
    <message>
        <source>Today: %1, and a Sunnah fast (%2)</source>
        <translation>آج: %1، اور سنت روزہ (%2)</translation>
    </message>
    <message>
        <source>%1 — subject to the crescent being seen</source>
        <extracomment>After a reminder whose day depends on a month start nobody has announced.</extracomment>
        <translation>%1 — بشرط رویت ہلال</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to update the Registry!<byte value="xd"/>
<byte value="xd"/>
Please ensure you have sufficient privileges.</source>
        <extracomment>Under &quot;Cannot Enable Windows StartUp!&quot;: the start-up entry could not be written.</extracomment>
        <translation>لاگ ان پر شروع کرنے کا اندراج اپ ڈیٹ نہیں ہو سکا!<byte value="xd"/>
<byte value="xd"/>
براہ کرم یقینی بنائیں کہ آپ کے پاس مناسب اختیارات ہیں۔</translation>
    </message>
    <message>
        <source>Settings Not Saved!</source>
        <extracomment>The heading when the settings file is too large to be rewritten.</extracomment>
        <translation>ترتیبات محفوظ نہیں ہوئیں!</translation>
    </message>
    <message>
        <source>%1 holds more than %2 KiB. Only its beginning was read, and it is not overwritten, so that nothing beyond is lost.<byte value="xd"/>
<byte value="xd"/>
Your changes apply until the program ends. Shorten the file to save them.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the most it may hold in kibibytes.</extracomment>
        <translation>فائل ⁦%1⁩ میں %2 KiB سے زیادہ مواد ہے۔ اس کا صرف ابتدائی حصہ پڑھا گیا ہے، اور اس پر دوبارہ نہیں لکھا جائے گا تاکہ آگے کا کچھ بھی ضائع نہ ہو۔<byte value="xd"/>
<byte value="xd"/>
آپ کی تبدیلیاں پروگرام بند ہونے تک نافذ رہیں گی۔ انہیں محفوظ کرنے کے لیے فائل کو مختصر کریں۔</translation>
    </message>
    <message>
        <source>Cannot Enable Windows StartUp!</source>
        <translation>لاگ ان پر شروع ہونا فعال نہیں کیا جا سکا!</translation>
    </message>
    <message>
        <source>Cannot Disable Windows StartUp!</source>
        <translation>لاگ ان پر شروع ہونا غیر فعال نہیں کیا جا سکا!</translation>
    </message>
</context>
<context>
    <name>ShortHijriDate</name>
    <message>
        <source>%1 %2</source>
        <comment>day and month</comment>
        <extracomment>A Hijri day in a notice: the day (%1) and the month&apos;s name (%2), &quot;1 Shawwal&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>date and year</comment>
        <extracomment>A Hijri date in a notice: &quot;1 Shawwal&quot; (%1) and the year (%2), &quot;1 Shawwal 1448&quot;.</extracomment>
        <translation>%1 %2ھ</translation>
    </message>
</context>
<context>
    <name>SightingQuestion</name>
    <message>
        <source>Was the new crescent seen tonight?</source>
        <translation>کیا آج شام نیا چاند نظر آیا؟</translation>
    </message>
    <message>
        <source>Yes: tomorrow is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot;; %1 is the day it makes tomorrow, &quot;1 Ramadhan&quot;.</extracomment>
        <translation>ہاں: کل %1 ہے</translation>
    </message>
    <message>
        <source>No: tomorrow is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot;; %1 is the day it makes tomorrow, &quot;30 Sha&apos;ban&quot;.</extracomment>
        <translation>نہیں: کل %1 ہے</translation>
    </message>
    <message>
        <source>Ask later</source>
        <extracomment>The third answer to &quot;Was the new crescent seen tonight?&quot;: ask again in a while.</extracomment>
        <translation>بعد میں پوچھیں</translation>
    </message>
    <message>
        <source>Your answer sets the first day of %1 in the calendar.</source>
        <extracomment>Under &quot;Was the new crescent seen tonight?&quot;; %1 is the month that begins tomorrow or the day after, &quot;Ramadhan 1447&quot;.</extracomment>
        <translation>کیلنڈر میں %1 کی پہلی تاریخ آپ کے جواب سے طے ہوگی۔</translation>
    </message>
    <message>
        <source>Yes: today is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot; given after midnight; %1 is the day it makes today, &quot;1 Ramadhan&quot;.</extracomment>
        <translation>ہاں: آج %1 ہے</translation>
    </message>
    <message>
        <source>No: today is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot; given after midnight; %1 is the day it makes today, &quot;30 Sha&apos;ban&quot;.</extracomment>
        <translation>نہیں: آج %1 ہے</translation>
    </message>
</context>
<context>
    <name>TCalendarPrefsPage</name>
    <message>
        <source>Never</source>
        <translation>کبھی نہیں</translation>
    </message>
    <message>
        <source>Before Ramadhan, Shawwal and Dhu Al-Hijjah</source>
        <translation>رمضان، شوال اور ذوالحجہ سے پہلے</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>ہر مہینے</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <extracomment>A coordinate: the number of degrees (%1) and N, S, E or W (%2).</extracomment>
        <translation>⁦%1°⁩ %2</translation>
    </message>
    <message>
        <source>Calculation &amp;method:</source>
        <translation>&amp;حساب کا طریقہ:</translation>
    </message>
    <message>
        <source>&amp;Ask on the evening of the 29th whether the new crescent was seen:</source>
        <translation>&amp;انتیس تاریخ کی شام پوچھیں کہ نیا چاند نظر آیا یا نہیں:</translation>
    </message>
    <message>
        <source>&amp;Remind me of the holy days the evening before</source>
        <translation>مقدس &amp;دنوں سے ایک شام پہلے یاد دلائیں</translation>
    </message>
    <message>
        <source>Mark the Sunnah &amp;fasting days and remind me of them</source>
        <translation>&amp;سنت روزوں کے دن نشان زد کریں اور ان کی یاد دلائیں</translation>
    </message>
    <message>
        <source>&amp;Begin the Hijri day at sunset</source>
        <translation>&amp;ہجری دن غروب آفتاب سے شروع کریں</translation>
    </message>
    <message>
        <source>Where the sun sets:</source>
        <translation>غروب آفتاب کا مقام:</translation>
    </message>
    <message>
        <source>The time &amp;zone&apos;s place: %1, %2, %3</source>
        <extracomment>The place of the system&apos;s time zone: its name (%1), latitude (%2) and longitude (%3).</extracomment>
        <translation>ٹائم &amp;زون کا مقام: ⁦%1⁩، %2، %3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>شمال</translation>
    </message>
    <message>
        <source>S</source>
        <translation>جنوب</translation>
    </message>
    <message>
        <source>E</source>
        <translation>مشرق</translation>
    </message>
    <message>
        <source>W</source>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>The time &amp;zone&apos;s place: %1 has none (19:30 is used)</source>
        <extracomment>The system&apos;s time zone (%1) names no place: the day changes at 19:30.</extracomment>
        <translation>ٹائم &amp;زون کا مقام: ⁦%1⁩ کا کوئی مقام درج نہیں (شام ساڑھے سات بجے سے)</translation>
    </message>
    <message>
        <source>La&amp;titude, longitude:</source>
        <translation>&amp;عرض بلد، طول بلد:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>کیلنڈر</translation>
    </message>
</context>
<context>
    <name>TEveningNotices</name>
    <message>
        <source>Click here to answer.</source>
        <translation>جواب دینے کے لیے یہاں کلک کریں۔</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>The heading of a reminder of a holy day or fasting day in a window of its own.</extracomment>
        <translation>یاد دہانی</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
<context>
    <name>TK9VZodirOdoendar</name>
    <message>
        <source>&lt;&lt; Prev</source>
        <extracomment>Pages back a month. Right to left the button stands at the right; the arrows (mirrored there by the text&apos;s direction) point outwards.</extracomment>
        <translation>&lt;&lt; پچھلا</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <extracomment>Pages on a month.</extracomment>
        <translation>اگلا &gt;&gt;</translation>
    </message>
    <message>
        <source>Gregorian (Christian) Date</source>
        <extracomment>Legend under the month grid, in the colour of the Gregorian day numbers.</extracomment>
        <translation>عیسوی تاریخ</translation>
    </message>
    <message>
        <source>Hijri Date (small probability of 1-2 day error)</source>
        <extracomment>Legend under the month grid, in the colour of the Hijri day numbers.</extracomment>
        <translation>ہجری تاریخ (ایک دو دن کے فرق کا معمولی امکان)</translation>
    </message>
    <message>
        <source>Function not supported. Date is pre 1800 C.E.!</source>
        <translation>یہ سہولت دستیاب نہیں: تاریخ 1800ء سے پہلے کی ہے!</translation>
    </message>
    <message>
        <source>Function not supported. Date is post 9999 C.E.!</source>
        <translation>یہ سہولت دستیاب نہیں: تاریخ 9999ء کے بعد کی ہے!</translation>
    </message>
    <message>
        <source>Hijri Date (the calculated calendar is shown)</source>
        <extracomment>The legend&apos;s second line on a page whose months Umm al-Qura&apos;s tables do not cover (1300-1600 A.H.): the calculated calendar stands in for it.</extracomment>
        <translation>ہجری تاریخ (حسابی کیلنڈر دکھایا گیا ہے)</translation>
    </message>
    <message>
        <source>, a Sunnah fast: %1</source>
        <extracomment>Read out after a day&apos;s dates where the calendar marks the Sunnah fasting days; %1 names the fast (&quot;Monday&quot;, &quot;The White Days&quot;).</extracomment>
        <translation>، سنت روزہ: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two texts a screen reader reads as one: the grid&apos;s Gregorian and Hijri captions, the legend&apos;s two lines, the parts of a day&apos;s name (its dates, its holy day).</extracomment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>TLanguagePrefsPage</name>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>ز&amp;بان</translation>
    </message>
    <message>
        <source>&amp;Digits</source>
        <translation>ہ&amp;ندسے</translation>
    </message>
    <message>
        <source>First day of the &amp;week</source>
        <translation>ہفتے &amp;کا پہلا دن</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language of the user&apos;s desktop.</extracomment>
        <translation>سسٹم کی زبان</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>زبان کے مطابق</translation>
    </message>
    <message>
        <source>Western (0-9)</source>
        <translation>مغربی (0-9)</translation>
    </message>
    <message>
        <source>Arabic-Indic (%1-%2)</source>
        <extracomment>The digits ٠ ١ ٢ ٣ ٤ ٥ ٦ ٧ ٨ ٩ of Arabic.</extracomment>
        <translation>عربی (%1-%2)</translation>
    </message>
    <message>
        <source>Extended Arabic-Indic (%1-%2)</source>
        <extracomment>The digits ۰ ۱ ۲ ۳ ۴ ۵ ۶ ۷ ۸ ۹ of Persian and Urdu.</extracomment>
        <translation>اردو و فارسی (%1-%2)</translation>
    </message>
</context>
<context>
    <name>TMoonleafApplication</name>
    <message>
        <source>Unknown exception</source>
        <translation>نامعلوم استثنا</translation>
    </message>
</context>
<context>
    <name>TfrmAboutDlg</name>
    <message>
        <source>&quot;In the Name of Allah, Most Gracious, Most Merciful&quot;</source>
        <translation>&quot;بسم اللہ الرحمٰن الرحیم&quot;</translation>
    </message>
    <message>
        <source>He it is who gave the sun its radiance and the moon its light, and set out the stations of the moon, so that you might know the count of the years and the reckoning of time. Allah created this only in truth; He makes the signs plain for people who understand.</source>
        <extracomment>The Qur&apos;an, Yunus 10:5, on the sun and the moon as the measure of time; a translation quotes the verse in the language&apos;s accepted rendering (Arabic: the verse itself).</extracomment>
        <translatorcomment>The verse in Fateh Muhammad Jalandhari&apos;s Urdu rendering, the one most Urdu Qur&apos;an software quotes.</translatorcomment>
        <translation>وہی تو ہے جس نے سورج کو روشن اور چاند کو منور بنایا اور چاند کی منزلیں مقرر کیں تاکہ تم برسوں کا شمار اور (کاموں کا) حساب معلوم کرو۔ یہ سب خدا نے تدبیر سے پیدا کیا ہے۔ سمجھنے والوں کے لیے وہ اپنی آیتیں کھول کھول کر بیان فرماتا ہے۔</translation>
    </message>
    <message>
        <source>Al-Qur&apos;an, 010.005 (Yunus [Jonah])</source>
        <extracomment>Where the verse stands: sura 10 (Yunus, the prophet Jonah), verse 5.</extracomment>
        <translation>قرآن مجید، سورہ یونس، آیت 5</translation>
    </message>
    <message>
        <source>Moonleaf Islamic Calendar</source>
        <translation>‏Moonleaf اسلامی کیلنڈر</translation>
    </message>
    <message>
        <source>Version 1.4 for the Linux desktop</source>
        <translation>لینکس ڈیسک ٹاپ کے لیے ورژن 1.4</translation>
    </message>
    <message>
        <source>Written by the Moonleaf developers</source>
        <translation>تیار کردہ: Moonleaf کے ڈویلپرز</translation>
    </message>
    <message>
        <source>Copyright (C) Orvanta. All rights reserved.</source>
        <extracomment>&quot;Orvanta&quot; is the publisher&apos;s name, kept as it is.</extracomment>
        <translation>کاپی رائٹ (C) Orvanta۔ جملہ حقوق محفوظ ہیں۔</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ٹھیک ہے</translation>
    </message>
    <message>
        <source>Moonleaf Islamic Calendar  - Version 1.4</source>
        <extracomment>Title of the About box; two blanks before the hyphen, as the English has them.</extracomment>
        <translation>‏Moonleaf اسلامی کیلنڈر - ورژن 1.4</translation>
    </message>
</context>
<context>
    <name>TfrmHijriSelectDlg</name>
    <message>
        <source>Select Hijri date</source>
        <translation>ہجری تاریخ منتخب کریں</translation>
    </message>
    <message>
        <source>View calendar for Hijri Date</source>
        <translation>ہجری تاریخ کا کیلنڈر دیکھیں</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ٹھیک ہے</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;منسوخ کریں</translation>
    </message>
    <message>
        <source>&amp;Select Hijri Year and Month to view...</source>
        <translation>&amp;دیکھنے کے لیے ہجری سال اور مہینہ منتخب کریں...</translation>
    </message>
    <message>
        <source>The 1st of %1, %2 A.H. falls after the 31st December, 9999 C.E., the last day that the calendar can show.</source>
        <extracomment>%1 is a Hijri month&apos;s name, %2 a Hijri year.</extracomment>
        <translation>یکم %1 %2ھ، 31 دسمبر 9999ء کے بعد آتی ہے، جو وہ آخری دن ہے جسے کیلنڈر دکھا سکتا ہے۔</translation>
    </message>
    <message>
        <source>Hijri Date Out of Range</source>
        <translation>ہجری تاریخ حد سے باہر</translation>
    </message>
    <message>
        <source>Hijri month</source>
        <extracomment>What a screen reader calls the list of Hijri months (it is not shown).</extracomment>
        <translation>ہجری مہینہ</translation>
    </message>
    <message>
        <source>Hijri year</source>
        <extracomment>What a screen reader calls the Hijri year field (it is not shown).</extracomment>
        <translation>ہجری سال</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Veruz Ididadoz</source>
        <extracomment>The main window&apos;s title: the product&apos;s display name, kept as it is.</extracomment>
        <translation>Veruz Ididadoz</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <extracomment>The &quot;Go&quot; button jumps to the month and year typed beside it.</extracomment>
        <translation>&amp;جائیں</translation>
    </message>
    <message>
        <source>To&amp;day</source>
        <translation>&amp;آج</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>اختیارات</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>ا&amp;ختیارات</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;اختیارات</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;فائل</translation>
    </message>
    <message>
        <source>Close Moonleaf    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>‏Moonleaf بند کریں    </translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;ٹولز</translation>
    </message>
    <message>
        <source>View Hijri Date    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>ہجری تاریخ دیکھیں    </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مدد</translation>
    </message>
    <message>
        <source>About Moonleaf    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>‏Moonleaf کے بارے میں    </translation>
    </message>
    <message>
        <source>Orvanta Direct (News)</source>
        <extracomment>&quot;Orvanta Direct&quot; is the publisher&apos;s news service, kept as it is.</extracomment>
        <translation>‏Orvanta Direct (خبریں)</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>کیلنڈر دکھائیں</translation>
    </message>
    <message>
        <source>View Hijri Date</source>
        <translation>ہجری تاریخ دیکھیں</translation>
    </message>
    <message>
        <source>Exit Veruz Ididadoz</source>
        <extracomment>&quot;Veruz Ididadoz&quot; is the program&apos;s display name, kept as it is.</extracomment>
        <translation>‏Veruz Ididadoz سے باہر نکلیں</translation>
    </message>
    <message>
        <source>Moonleaf</source>
        <translation>Moonleaf</translation>
    </message>
    <message>
        <source>The Hijri calendar is running in the notification area. Double-click its icon to show the calendar, or right-click it for the menu.</source>
        <translation>ہجری کیلنڈر نوٹیفکیشن ایریا میں چل رہا ہے۔ کیلنڈر دیکھنے کے لیے اس کے آئیکن پر ڈبل کلک کریں، یا مینو کے لیے اس پر دایاں کلک کریں۔</translation>
    </message>
    <message>
        <source>A Software Error has occured!</source>
        <translation>سافٹ ویئر میں خرابی پیش آ گئی ہے!</translation>
    </message>
    <message>
        <source>The following Software error has occured: - <byte value="xd"/>
<byte value="xd"/>
&quot;%1&quot;<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
If this problem persists, please report it.</source>
        <extracomment>%1 is the error&apos;s own message (often English); &quot;occured&quot; is the English text&apos;s own spelling.</extracomment>
        <translation>سافٹ ویئر میں درج ذیل خرابی پیش آئی ہے: - <byte value="xd"/>
<byte value="xd"/>
⁨&quot;%1&quot;⁩<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
اگر یہ مسئلہ برقرار رہے تو براہ کرم اس کی اطلاع دیں۔</translation>
    </message>
    <message>
        <source>The font named &quot;%1&quot; which Moonleaf requires is missing.</source>
        <extracomment>%1 is the name of a font family.</extracomment>
        <translation>‏Moonleaf کے لیے درکار فونٹ ⁨&quot;%1&quot;⁩ موجود نہیں ہے۔</translation>
    </message>
    <message>
        <source>Please install this font, otherwise certain text may not appear correctly.</source>
        <translation>براہ کرم یہ فونٹ انسٹال کریں، ورنہ ممکن ہے کچھ متن درست طور پر نظر نہ آئے۔</translation>
    </message>
    <message>
        <source>Required Font Missing</source>
        <translation>درکار فونٹ موجود نہیں</translation>
    </message>
    <message>
        <source>Windows Log off/Shutdown</source>
        <translation>لاگ آف/شٹ ڈاؤن</translation>
    </message>
    <message>
        <source>Windows is trying to Shutdown Veruz Ididadoz, would you like to do so?</source>
        <extracomment>Asked when the desktop session ends; &quot;Veruz Ididadoz&quot; is the program&apos;s display name.</extracomment>
        <translation>سسٹم Veruz Ididadoz کو بند کرنا چاہتا ہے، کیا آپ ایسا کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Month Starts</source>
        <extracomment>Options menu: the list of month starts the user&apos;s authority announced.</extracomment>
        <translation>مہینوں کا آغاز</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>What a screen reader calls the list of months beside the year (it is not shown).</extracomment>
        <translation>مہینہ</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>What a screen reader calls the year field beside the month list (it is not shown).</extracomment>
        <translation>سال</translation>
    </message>
</context>
<context>
    <name>TfrmMonthStartsDlg</name>
    <message>
        <source>Month Starts</source>
        <translation>مہینوں کا آغاز</translation>
    </message>
    <message>
        <source>ANNOUNCED MONTH STARTS</source>
        <translation>مہینوں کے اعلان شدہ آغاز</translation>
    </message>
    <message>
        <source>The first day of a Hijri month as it was announced. The months beside it give way by a day where they must; the others follow the calculation method and the correction.</source>
        <translation>ہجری مہینے کی پہلی تاریخ، جیسا کہ اس کا اعلان ہوا۔ ضرورت ہو تو ساتھ والے مہینے ایک دن آگے یا پیچھے ہو جاتے ہیں؛ باقی مہینے حساب کے طریقے اور تصحیح کے مطابق رہتے ہیں۔</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>مہینہ</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>پہلی تاریخ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>نوٹ</translation>
    </message>
    <message>
        <source>Hijri &amp;month:</source>
        <translation>ہجری &amp;مہینہ:</translation>
    </message>
    <message>
        <source>&amp;begins on:</source>
        <extracomment>The Gregorian date a Hijri month was announced to begin on.</extracomment>
        <translation>&amp;آغاز کی تاریخ:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <extracomment>Adds the month start in the editor, or changes the month&apos;s start where one is announced already.</extracomment>
        <translation>&amp;درج کریں</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;ہٹائیں</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;بند کریں</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>Beside an announced start the calendar cannot use; %1 says why.</extracomment>
        <translation>شامل نہیں: %1</translation>
    </message>
    <message>
        <source>Hijri year</source>
        <extracomment>What a screen reader calls the year field beside the month list (it is not shown).</extracomment>
        <translation>ہجری سال</translation>
    </message>
</context>
<context>
    <name>TfrmMorePrefsDlg</name>
    <message>
        <source>More Preferences</source>
        <translation>مزید ترجیحات</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ٹھیک ہے</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;منسوخ کریں</translation>
    </message>
</context>
<context>
    <name>TfrmMsgDlg</name>
    <message>
        <source> Warning!</source>
        <translation> انتباہ!</translation>
    </message>
    <message>
        <source> Error!</source>
        <translation> خرابی!</translation>
    </message>
    <message>
        <source> Information!</source>
        <translation> معلومات!</translation>
    </message>
    <message>
        <source> Confirmation!</source>
        <translation> تصدیق!</translation>
    </message>
    <message>
        <source>  Severe/Critical Error!</source>
        <extracomment>Title of a message box; two leading blanks, as the others have one.</extracomment>
        <translation>  شدید/سنگین خرابی!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ٹھیک ہے</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;ہاں</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;نہیں</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;منسوخ کریں</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;ختم کریں</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>نظر &amp;انداز کریں</translation>
    </message>
</context>
<context>
    <name>TfrmNews</name>
    <message>
        <source>Project News</source>
        <translation>پروجیکٹ کی خبریں</translation>
    </message>
    <message>
        <source>Internet Sites</source>
        <translation>انٹرنیٹ سائٹس</translation>
    </message>
    <message>
        <source>Server Busy/Unavailable</source>
        <translation>سرور مصروف/دستیاب نہیں</translation>
    </message>
    <message>
        <source>Internet connection unavailable</source>
        <translation>انٹرنیٹ کنکشن دستیاب نہیں</translation>
    </message>
    <message>
        <source>Orvanta Direct</source>
        <extracomment>Title of the news window: the publisher&apos;s news service, kept as it is.</extracomment>
        <translation>Orvanta Direct</translation>
    </message>
    <message>
        <source>Orvanta Direct - Latest Project and Software Updates News</source>
        <translation>‏Orvanta Direct - پروجیکٹ اور سافٹ ویئر اپ ڈیٹس کی تازہ ترین خبریں</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;اپ ڈیٹ</translation>
    </message>
    <message>
        <source>In Future, &amp;Show News at startup, if connection found</source>
        <translation>&amp;آئندہ، کنکشن ہونے پر شروع میں خبریں دکھائیں</translation>
    </message>
    <message>
        <source>Connecting to Orvanta Server</source>
        <extracomment>Status bar text while the news is fetched; &quot;Orvanta&quot; is the publisher&apos;s name.</extracomment>
        <translation>‏Orvanta سرور سے رابطہ کیا جا رہا ہے</translation>
    </message>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the tree of news and sites (it is not shown).</extracomment>
        <translation>خبریں</translation>
    </message>
</context>
<context>
    <name>TfrmPrefsDlg</name>
    <message>
        <source>No Correction</source>
        <translation>کوئی تصحیح نہیں</translation>
    </message>
    <message>
        <source>-1 Day</source>
        <translation>⁦-1⁩ دن</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <extracomment>A correction of the Hijri date in the list: &quot;-2 Days&quot;, &quot;+1 Days&quot;, &quot;+2 Days&quot;.</extracomment>
        <translation>%1 دن</translation>
    </message>
    <message>
        <source>+%1 Days</source>
        <translation>⁦+%1⁩ دن</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ٹھیک ہے</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;منسوخ کریں</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;ڈیفالٹ</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>م&amp;زید...</translation>
    </message>
    <message>
        <source>SOFTWARE PREFERENCES</source>
        <translation>سافٹ ویئر کی ترجیحات</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>&amp;عمومی اختیارات</translation>
    </message>
    <message>
        <source>Colour &amp;Scheme</source>
        <translation>&amp;رنگوں کی اسکیم</translation>
    </message>
    <message>
        <source>&amp;Hijri Date Correction</source>
        <translation>&amp;ہجری تاریخ کی تصحیح</translation>
    </message>
    <message>
        <source>Due to possibility of 1-2 day error, Hijri-date<byte value="xd"/>
may be adjusted to match local time.</source>
        <translation>ایک دو دن کے فرق کے امکان کی وجہ سے ہجری تاریخ کو<byte value="xd"/>
مقامی رویت کے مطابق درست کیا جا سکتا ہے۔</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <extracomment>Start the program when the user logs in (&quot;Windows&quot; is the English text&apos;s own word).</extracomment>
        <translation>لاگ ان پر شروع کریں</translation>
    </message>
    <message>
        <source>News on startup (if connected)</source>
        <translation>آغاز پر خبریں (کنکشن ہو تو)</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>سبز</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>سنہرا</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>فیروزی</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>نیلا</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>جامنی</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>چاندی</translation>
    </message>
</context>
<context>
    <name>TfrmWaitDlg</name>
    <message>
        <source>Calculating Date</source>
        <translation>تاریخ کا حساب</translation>
    </message>
    <message>
        <source>Calculating, please wait...</source>
        <translation>حساب جاری ہے، براہ کرم انتظار کریں...</translation>
    </message>
</context>
<context>
    <name>moonleaf-date</name>
    <message>
        <source>Su</source>
        <extracomment>Column heading of the month page (--month): Sunday, two characters wide.</extracomment>
        <translation>ات</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>پی</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>من</translation>
    </message>
    <message>
        <source>We</source>
        <translation>بد</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>جر</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>جم</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>ہف</translation>
    </message>
    <message>
        <source>%1 covers %2..%3 A.H.: the calculated calendar is shown</source>
        <extracomment>%1 is a calculation method&apos;s name (&quot;Umm al-Qura&quot;), %2 and %3 Hijri years.</extracomment>
        <translation>%1 سن %2 تا %3ھ پر محیط ہے: حسابی کیلنڈر دکھایا گیا ہے</translation>
    </message>
    <message>
        <source>From %1 on, the Hijri days are predictions.</source>
        <extracomment>%1 is a date written YYYY-MM-DD.</extracomment>
        <translation>%1 سے آگے ہجری تاریخیں تخمینی ہیں۔</translation>
    </message>
    <message>
        <source>Usage: moonleaf-date [OPTIONS] [--format FORMAT | --json] [DATE | --hijri DATE]
       moonleaf-date [OPTIONS] [--format FORMAT | --json] [--at &quot;YYYY-MM-DD HH:MM&quot;]
                     [--from-sunset] [--place LAT,LON]
       moonleaf-date [OPTIONS] [--json] --month YYYY-MM
       moonleaf-date [OPTIONS] [--json] [--fasting] --events YEAR
       moonleaf-date [OPTIONS] [--fasting] --ics YEAR [-o FILE]

Tells today&apos;s Hijri and Gregorian dates as the Moonleaf tray icon does, or
converts a date, with the calculation method, the Hijri correction and the
announced month starts from Moonleaf&apos;s settings.

  DATE               a Gregorian date YYYY-MM-DD (1800..9999) to convert to Hijri
  --hijri DATE       a Hijri date YYYY-MM-DD (1215..6060 A.H.) to convert to Gregorian
  --month YYYY-MM    a Gregorian month as a page of weeks, the Hijri day under each day
  --events YEAR      the holy days of Hijri year YEAR with their Gregorian dates
  --ics YEAR         the same as an iCalendar file, one all-day event each
  --fasting          with --events and --ics: the Sunnah fasting days too
  -o, --output FILE  write the iCalendar file to FILE instead of standard output
  --at MOMENT        today as at a moment &quot;YYYY-MM-DD HH:MM&quot; of local time
  --from-sunset      today&apos;s Hijri day begins at sunset (else as stored)
  --place LAT,LON    where the sunset is, in decimal degrees, such as 21.4225,39.8262
                     (else the stored place, else the time zone&apos;s place)

Options:
  --method METHOD    calculated, umm-al-qura or civil instead of the stored method
  --offset N         correct Hijri dates by N days (-2..2) instead of the stored correction
  --format FORMAT    print the fields of FORMAT:
                       %d Hijri day   %m Hijri month   %B Hijri month name
                       %Y Hijri year  %H Hijri date    %h Hijri date YYYY-MM-DD
                       %G Gregorian date   %g Gregorian date YYYY-MM-DD
                       %e holy-day name    %E holy-day description
                       %o correction       %n new line   %% a percent sign
  --json             print one JSON object (with &quot;text&quot;, &quot;tooltip&quot; and &quot;class&quot;,
                     &quot;method&quot; and &quot;approximate&quot;)
  -h, --help         show this help
  --version          show the version

Exit status: 0 on success, 2 on bad input or an unwritable file.
</source>
        <extracomment>The help of moonleaf-date: option names, format fields (%d...), JSON keys and the command&apos;s name stay as they are; only the explanations are translated.</extracomment>
        <translation>استعمال: moonleaf-date [OPTIONS] [--format FORMAT | --json] [DATE | --hijri DATE]
         moonleaf-date [OPTIONS] [--format FORMAT | --json] [--at &quot;YYYY-MM-DD HH:MM&quot;]
                       [--from-sunset] [--place LAT,LON]
         moonleaf-date [OPTIONS] [--json] --month YYYY-MM
         moonleaf-date [OPTIONS] [--json] [--fasting] --events YEAR
         moonleaf-date [OPTIONS] [--fasting] --ics YEAR [-o FILE]

Moonleaf کے ٹرے آئیکن کی طرح آج کی ہجری اور عیسوی تاریخیں بتاتا ہے، یا کسی تاریخ کو
دوسرے کیلنڈر میں بدلتا ہے؛ حساب کا طریقہ، ہجری تصحیح اور مہینوں کے اعلان شدہ آغاز
Moonleaf کی ترتیبات سے لیے جاتے ہیں۔

  DATE               ہجری میں بدلنے کے لیے عیسوی تاریخ YYYY-MM-DD (1800..9999)
  --hijri DATE       عیسوی میں بدلنے کے لیے ہجری تاریخ YYYY-MM-DD (1215..6060ھ)
  --month YYYY-MM    عیسوی مہینہ ہفتہ وار صفحے کی صورت میں، ہر دن کے نیچے اس کی ہجری تاریخ
  --events YEAR      ہجری سال YEAR کے مقدس دن، ان کی عیسوی تاریخوں کے ساتھ
  --ics YEAR         یہی دن iCalendar فائل کی صورت میں، ہر دن کے لیے پورے دن کا ایک ایونٹ
  --fasting          --events اور --ics کے ساتھ: سنت روزوں کے دن بھی
  -o, --output FILE  iCalendar فائل اسٹینڈرڈ آؤٹ پٹ کے بجائے FILE میں لکھیں
  --at MOMENT        مقامی وقت کے کسی لمحے &quot;YYYY-MM-DD HH:MM&quot; کے لحاظ سے آج کا دن
  --from-sunset      آج کا ہجری دن غروب آفتاب سے شروع ہو (ورنہ محفوظ ترتیب کے مطابق)
  --place LAT,LON    غروب آفتاب کا مقام، اعشاری درجوں میں، جیسے 21.4225,39.8262
                     (ورنہ محفوظ مقام، ورنہ ٹائم زون کا مقام)

اختیارات:
  --method METHOD    محفوظ طریقے کے بجائے calculated، umm-al-qura یا civil
  --offset N         محفوظ تصحیح کے بجائے ہجری تاریخوں میں N دن (-2..2) کی تصحیح
  --format FORMAT    FORMAT کے اجزا دکھائیں:
                       %d ہجری دن   %m ہجری مہینہ   %B ہجری مہینے کا نام
                       %Y ہجری سال  %H ہجری تاریخ    %h ہجری تاریخ YYYY-MM-DD
                       %G عیسوی تاریخ   %g عیسوی تاریخ YYYY-MM-DD
                       %e مقدس دن کا نام    %E مقدس دن کی تفصیل
                       %o تصحیح       %n نئی سطر   %% فیصد کا نشان
  --json             ایک JSON آبجیکٹ دکھائیں (&quot;text&quot;، &quot;tooltip&quot;، &quot;class&quot;،
                     &quot;method&quot; اور &quot;approximate&quot; کے ساتھ)
  -h, --help         یہ مدد دکھائیں
  --version          ورژن دکھائیں

ایگزٹ اسٹیٹس: کامیابی پر 0، غلط ان پٹ یا ایسی فائل پر جس میں لکھا نہ جا سکے 2۔
</translation>
    </message>
</context>
</TS>
