<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>AnnouncedStarts</name>
    <message>
        <source>Month Start Not Recorded</source>
        <extracomment>The heading when a month start (typed, or an answer to the sighting question) cannot stand; the reason follows.</extracomment>
        <translation>آغاز ماه ثبت نشد</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Veruz Ididadoz is already running!<byte value="xd"/>
- Check your Task-Bar Icon</source>
        <extracomment>Shown by a second copy of the program; &quot;Veruz Ididadoz&quot; is the program&apos;s display name, kept as it is.</extracomment>
        <translation>برنامهٔ Veruz Ididadoz هم‌اکنون در حال اجراست!<byte value="xd"/>
- نماد آن را در نوار وظیفه ببینید</translation>
    </message>
</context>
<context>
    <name>DateTexts</name>
    <message>
        <source>January</source>
        <translation>ژانویه</translation>
    </message>
    <message>
        <source>February</source>
        <translation>فوریه</translation>
    </message>
    <message>
        <source>March</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>April</source>
        <translation>آوریل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مه</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ژوئن</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ژوئیه</translation>
    </message>
    <message>
        <source>August</source>
        <translation>اوت</translation>
    </message>
    <message>
        <source>September</source>
        <translation>سپتامبر</translation>
    </message>
    <message>
        <source>October</source>
        <translation>اکتبر</translation>
    </message>
    <message>
        <source>November</source>
        <translation>نوامبر</translation>
    </message>
    <message>
        <source>December</source>
        <translation>دسامبر</translation>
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
        <translation>ربیع‌الاول</translation>
    </message>
    <message>
        <source>Rabi&apos; Al-Thani</source>
        <extracomment>Fourth Hijri month (Rabi&apos; al-Akhir, also called Rabi&apos; al-Thani).</extracomment>
        <translation>ربیع‌الثانی</translation>
    </message>
    <message>
        <source>Jumada Al-Awwal</source>
        <extracomment>Fifth Hijri month (Jumada al-Ula).</extracomment>
        <translation>جمادی‌الاول</translation>
    </message>
    <message>
        <source>Jumada Al-Thani</source>
        <extracomment>Sixth Hijri month (Jumada al-Akhirah, also called Jumada al-Thani).</extracomment>
        <translation>جمادی‌الثانی</translation>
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
        <translation>ذیقعده</translation>
    </message>
    <message>
        <source>Dhu Al-Hijjah</source>
        <extracomment>Twelfth Hijri month, the month of the pilgrimage.</extracomment>
        <translation>ذیحجه</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>یکشنبه</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>دوشنبه</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>سه‌شنبه</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>چهارشنبه</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>پنجشنبه</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>جمعه</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>شنبه</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>Column heading of the month grid (50 pixels wide): Sunday.</extracomment>
        <translation>یکشنبه</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Column heading of the month grid: Monday.</extracomment>
        <translation>دوشنبه</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Column heading of the month grid: Tuesday.</extracomment>
        <translation>سه‌شنبه</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Column heading of the month grid: Wednesday.</extracomment>
        <translation>چهارشنبه</translation>
    </message>
    <message>
        <source>Thur</source>
        <extracomment>Column heading of the month grid: Thursday (four letters in English).</extracomment>
        <translation>پنجشنبه</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Column heading of the month grid: Friday.</extracomment>
        <translation>جمعه</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Column heading of the month grid: Saturday.</extracomment>
        <translation>شنبه</translation>
    </message>
    <message>
        <source>%1 %2, %3 A.H.</source>
        <comment>Hijri date: day, month, year of the Hijra; Arabic writes the year marker as هـ</comment>
        <translation>%1 %2 %3 ه‍.ق</translation>
    </message>
    <message>
        <source>%1 %2, %3 B.H.</source>
        <comment>Hijri date of a year before the Hijra</comment>
        <translation>%1 %2 %3 پیش از هجرت</translation>
    </message>
    <message>
        <source>%1 %2, %3 C.E.</source>
        <comment>Gregorian date: day, month, year of the common era; Arabic writes the marker as م</comment>
        <translation>%1 %2 %3 م</translation>
    </message>
    <message>
        <source>%1 %2, %3 B.C.</source>
        <comment>Gregorian date before the common era</comment>
        <translation>%1 %2 %3 ق.م</translation>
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
        <translation>%1 برابر با %2</translation>
    </message>
    <message numerus="yes">
        <source>Hijri Date Adjusted by %n day(s)</source>
        <extracomment>Tray tip line while the user&apos;s correction of the Hijri date is in force; the number shown is -2..2, with its sign.</extracomment>
        <translation>
            <numerusform>تصحیح تاریخ هجری: %n روز</numerusform>
        </translation>
    </message>
    <message>
        <source>** Today is %1</source>
        <extracomment>Last line of the tray tip on a holy day; %1 is the holy day&apos;s name.</extracomment>
        <translation>** امروز %1 است</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Gregorian month and year over the month grid</comment>
        <translation>%1 %2 م</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>the first and the last Hijri month a Gregorian month touches</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Hijri month(s) and Hijri year over the month grid</comment>
        <translation>%1 %2 ه‍.ق</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month of a year</comment>
        <extracomment>A Hijri month (%1) of a year (%2) in the reason a month start is refused: &quot;Ramadhan 1447&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar</source>
        <extracomment>Why a month start is refused: %1 is a Hijri month and its year.</extracomment>
        <translation>%1 بیرون از محدودهٔ تقویم است</translation>
    </message>
    <message>
        <source>%1 begins on %2 by the %3 method: an announced first day may differ from it by at most %4 days, not %5</source>
        <extracomment>Why a month start is refused: %1 a Hijri month and year, %2 its first day (YYYY-MM-DD) by the method %3, %4 the most days an announcement may move it, %5 the days it would.</extracomment>
        <translation>%1 به روش %3 در ⁦%2⁩ آغاز می‌شود: نخستین روزِ اعلام‌شده حداکثر %4 روز می‌تواند با آن فاصله داشته باشد، نه %5 روز</translation>
    </message>
    <message>
        <source>with %1 beginning on %2 and %3 on %4, %1 would have %5 days; a month has 29 or 30</source>
        <extracomment>Why a month start is refused: with %1 beginning on %2 and %3 on %4, %1 would have %5 days.</extracomment>
        <translation>اگر %1 در ⁦%2⁩ و %3 در ⁦%4⁩ آغاز شود، %1 دارای %5 روز خواهد شد؛ هر ماه بیست‌ونه یا سی روز است</translation>
    </message>
    <message>
        <source>with %1 beginning on %2 and %3 on %4, the %5 months from %1 would have %6 days; they have %7 to %8</source>
        <extracomment>Why a month start is refused: %5 months from %1 would have %6 days; they have %7 to %8.</extracomment>
        <translation>اگر %1 در ⁦%2⁩ و %3 در ⁦%4⁩ آغاز شود، %5 ماهِ از %1 به بعد روی هم %6 روز خواهند داشت؛ حال آنکه این ماه‌ها %7 تا %8 روزند</translation>
    </message>
    <message>
        <source>INPUT RANGE ERROR!</source>
        <extracomment>A refused conversion: the date would leave the years 1..9999.</extracomment>
        <translation>خطا: تاریخ خارج از محدوده است!</translation>
    </message>
    <message>
        <source>OFFSET RANGE ERROR. HIJRI ADJUSTMENT CANNOT EXCEED +/- 2 DAYS!</source>
        <extracomment>A refused conversion: the stored correction is outside -2..+2 days.</extracomment>
        <translation>خطا: تصحیح تاریخ هجری نمی‌تواند بیش از دو روز به جلو یا عقب باشد!</translation>
    </message>
    <message>
        <source>Umm al-Qura</source>
        <extracomment>Saudi Arabia&apos;s official calendar, a calculation method&apos;s name.</extracomment>
        <translation>ام‌القری</translation>
    </message>
    <message>
        <source>Tabular (civil)</source>
        <extracomment>The arithmetic (tabular) Islamic calendar, a calculation method&apos;s name.</extracomment>
        <translation>جدولی (مدنی)</translation>
    </message>
    <message>
        <source>Calculated</source>
        <extracomment>The program&apos;s own calendar from the Moon&apos;s age, a calculation method&apos;s name.</extracomment>
        <translation>محاسبه‌ای</translation>
    </message>
</context>
<context>
    <name>HijriTodayText</name>
    <message>
        <source>predicted</source>
        <extracomment>After a Hijri date: the day lies after the last announced month start, so the date is the calendar&apos;s prediction, not yet confirmed.</extracomment>
        <translation>پیش‌بینی‌شده</translation>
    </message>
    <message>
        <source>since sunset</source>
        <translation>از غروب آفتاب</translation>
    </message>
    <message>
        <source>since 19:30</source>
        <translation>از هفت‌ونیم شب</translation>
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
        <translation>روزه: %1</translation>
    </message>
    <message>
        <source>A Sunnah fast.</source>
        <translation>روزهٔ مستحب.</translation>
    </message>
</context>
<context>
    <name>HolyDays</name>
    <message>
        <source>New Year</source>
        <extracomment>Holy day: 1 Muharram, the Islamic New Year.</extracomment>
        <translation>سال نو هجری</translation>
    </message>
    <message>
        <source>Islamic New Year. A new year in the Islamic &quot;Hijri&quot; Calendar.</source>
        <extracomment>1 Muharram. &quot;Hijri&quot; is the name of the Islamic calendar.</extracomment>
        <translation>سال نو اسلامی. آغاز سالی نو در گاه‌شماری اسلامی «هجری قمری».</translation>
    </message>
    <message>
        <source>Ashura</source>
        <extracomment>Holy day: 10 Muharram (&apos;Ashura&apos;).</extracomment>
        <translation>عاشورا</translation>
    </message>
    <message>
        <source>Ashura - (10th day) Fasting, the day Noah&apos;s ark came to rest. Also day Prophet Ibrahim was born and the Ka&apos;ba was built.</source>
        <extracomment>10 Muharram: a day of fasting; tradition says Noah&apos;s ark came to rest, Abraham was born and the Ka&apos;ba was built on it.</extracomment>
        <translation>عاشورا - (روز دهم) روزه؛ روزی که کشتی نوح بر خشکی آرام گرفت. همچنین روز ولادت حضرت ابراهیم و بنای کعبه.</translation>
    </message>
    <message>
        <source>Milad-un-Nabi</source>
        <extracomment>Holy day: 12 Rabi&apos; al-Awwal, the Prophet&apos;s birthday (al-Mawlid an-Nabawi).</extracomment>
        <translation>میلاد پیامبر</translation>
    </message>
    <message>
        <source>Milad-un-Nabi - Prophet Muhammad&apos;s Birthday (May Allah&apos;s peace and blessings be uphon him).</source>
        <extracomment>12 Rabi&apos; al-Awwal. Keep the blessing on the Prophet (in Arabic: صلى الله عليه وسلم); &quot;uphon&quot; is the English text&apos;s own spelling of &quot;upon&quot;.</extracomment>
        <translation>میلاد پیامبر - سالروز ولادت حضرت محمد (درود و سلام خدا بر او باد).</translation>
    </message>
    <message>
        <source>Laylut-ul-Mir&apos;aj</source>
        <extracomment>Holy day: 27 Rajab, the Night Journey and Ascension (al-Isra&apos; wal-Mi&apos;raj).</extracomment>
        <translation>شب معراج</translation>
    </message>
    <message>
        <source>Laylut-ul-Mir&apos;aj. Night of Ascension. Prophet&apos;s Journey from Makka to Jerusalem to heaven and back in the same night.</source>
        <extracomment>27 Rajab: the Prophet&apos;s night journey from Mecca to Jerusalem and his ascension.</extracomment>
        <translation>شب معراج. شب عروج پیامبر؛ سفر پیامبر از مکه به بیت‌المقدس و از آنجا به آسمان‌ها و بازگشت در همان شب.</translation>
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
        <translation>آغاز ماه رمضان - نخستین روز روزه‌داری.</translation>
    </message>
    <message>
        <source>Nazul Al-Qur&apos;an</source>
        <extracomment>Holy day: 17 Ramadhan, the descent of the Qur&apos;an (Nuzul al-Qur&apos;an).</extracomment>
        <translation>نزول قرآن</translation>
    </message>
    <message>
        <source>Ramadhan - Nazul Al-Qur&apos;an.</source>
        <extracomment>17 Ramadhan.</extracomment>
        <translation>رمضان - نزول قرآن.</translation>
    </message>
    <message>
        <source>Laylat-ul-Qadr</source>
        <extracomment>Holy day: the Night of Power (Laylat al-Qadr), marked on 19..29 Ramadhan.</extracomment>
        <translation>شب قدر</translation>
    </message>
    <message>
        <source>Laylat-ul-Qadr (Night of Power). The Actual night is unknown, known to be within last ten days of Ramadhan).</source>
        <extracomment>19..29 Ramadhan. The English text has an unpaired closing parenthesis of its own.</extracomment>
        <translation>شب قدر. شب دقیق آن معلوم نیست، اما می‌دانیم که در دههٔ آخر رمضان است.</translation>
    </message>
    <message>
        <source>Eid-ul-Fitr</source>
        <extracomment>Holy day: 1 Shawwal, the feast at the end of Ramadhan.
----------
1 Shawwal, on which fasting is forbidden.</extracomment>
        <translation>عید فطر</translation>
    </message>
    <message>
        <source>Eid-ul-Fitr.</source>
        <extracomment>1 Shawwal.</extracomment>
        <translation>عید فطر.</translation>
    </message>
    <message>
        <source>The Hajj</source>
        <extracomment>Holy day: 8..9 Dhu al-Hijjah, the pilgrimage to Mecca.</extracomment>
        <translation>حج</translation>
    </message>
    <message>
        <source>The Hajj (Pilgrimage to Makka).</source>
        <extracomment>8..9 Dhu al-Hijjah.</extracomment>
        <translation>حج (زیارت خانهٔ خدا در مکه).</translation>
    </message>
    <message>
        <source>Eid-ul-Adha</source>
        <extracomment>Holy day: 10 Dhu al-Hijjah, the feast of the sacrifice.</extracomment>
        <translation>عید قربان</translation>
    </message>
    <message>
        <source>Eid-ul-Adha.</source>
        <extracomment>10 Dhu al-Hijjah.</extracomment>
        <translation>عید قربان.</translation>
    </message>
    <message>
        <source>Eid-ul-Adha and the days of Tashriq</source>
        <extracomment>10..13 Dhu al-Hijjah, on which fasting is forbidden.</extracomment>
        <translation>عید قربان و ایام تشریق</translation>
    </message>
    <message>
        <source>The Day of Arafah</source>
        <extracomment>9 Dhu al-Hijjah, a Sunnah fast.</extracomment>
        <translation>روز عرفه</translation>
    </message>
    <message>
        <source>Tasu&apos;a and Ashura</source>
        <extracomment>9 and 10 Muharram, a Sunnah fast.</extracomment>
        <translation>تاسوعا و عاشورا</translation>
    </message>
    <message>
        <source>The White Days</source>
        <extracomment>The 13th, 14th and 15th of every Hijri month (al-Ayyam al-Bid), a Sunnah fast.</extracomment>
        <translation>ایام‌البیض</translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>The weekly Sunnah fast on Mondays.</extracomment>
        <translation>دوشنبه</translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>The weekly Sunnah fast on Thursdays.</extracomment>
        <translation>پنجشنبه</translation>
    </message>
</context>
<context>
    <name>NewsTransport</name>
    <message>
        <source>Not sent: the proxy user name contains &quot;:&quot;, which HTTP cannot pass on</source>
        <translation>ارسال نشد: نام کاربری پراکسی «:» دارد که HTTP نمی‌تواند آن را منتقل کند</translation>
    </message>
</context>
<context>
    <name>Place</name>
    <message>
        <source>expected LAT,LON in decimal degrees, such as 21.4225,39.8262</source>
        <extracomment>What a place looks like; the digits are typed as they stand (Western, a dot for the decimals), so they stay so in a translation.</extracomment>
        <translation>باید به شکل ⁦LAT,LON⁩ و بر حسب درجهٔ اعشاری باشد، مانند ⁦21.4225,39.8262⁩</translation>
    </message>
    <message>
        <source>no place given: %1</source>
        <extracomment>A place refused; %1 says what a place looks like.</extracomment>
        <translation>مکانی وارد نشده است: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a place: %2</source>
        <extracomment>A place refused: %1 is what was typed, %2 says what a place looks like.</extracomment>
        <translation>«⁦%1⁩» مکان معتبری نیست: %2</translation>
    </message>
    <message>
        <source>latitude %1 is outside -90..90</source>
        <extracomment>A place refused: %1 is the latitude typed.</extracomment>
        <translation>عرض جغرافیایی ⁦%1⁩ خارج از محدودهٔ ⁦-90..90⁩ است</translation>
    </message>
    <message>
        <source>longitude %1 is outside -180..180</source>
        <extracomment>A place refused: %1 is the longitude typed.</extracomment>
        <translation>طول جغرافیایی ⁦%1⁩ خارج از محدودهٔ ⁦-180..180⁩ است</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Tomorrow: %1 (%2)</source>
        <translation>فردا: %1 (%2)</translation>
    </message>
    <message>
        <source>Tomorrow: a Sunnah fast, %1 (%2)</source>
        <translation>فردا: روزهٔ مستحب، %1 (%2)</translation>
    </message>
    <message>
        <source>Tomorrow: %1, and a Sunnah fast (%2)</source>
        <translation>فردا: %1 و روزهٔ مستحب (%2)</translation>
    </message>
    <message>
        <source>Today: %1 (%2)</source>
        <translation>امروز: %1 (%2)</translation>
    </message>
    <message>
        <source>Today: a Sunnah fast, %1 (%2)</source>
        <translation>امروز: روزهٔ مستحب، %1 (%2)</translation>
    </message>
    <message>
        <source>Today: %1, and a Sunnah fast (%2)</source>
        <translation>امروز: %1 و روزهٔ مستحب (%2)</translation>
    </message>
    <message>
        <source>%1 — subject to the crescent being seen</source>
        <extracomment>After a reminder whose day depends on a month start nobody has announced.</extracomment>
        <translation>%1 — منوط به رؤیت هلال</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to update the Registry!<byte value="xd"/>
<byte value="xd"/>
Please ensure you have sufficient privileges.</source>
        <extracomment>Under &quot;Cannot Enable Windows StartUp!&quot;: the start-up entry could not be written.</extracomment>
        <translation>به‌روزرسانی مدخل اجرای خودکار ممکن نشد!<byte value="xd"/>
<byte value="xd"/>
لطفاً مطمئن شوید که دسترسی کافی دارید.</translation>
    </message>
    <message>
        <source>Settings Not Saved!</source>
        <extracomment>The heading when the settings file is too large to be rewritten.</extracomment>
        <translation>تنظیمات ذخیره نشد!</translation>
    </message>
    <message>
        <source>%1 holds more than %2 KiB. Only its beginning was read, and it is not overwritten, so that nothing beyond is lost.<byte value="xd"/>
<byte value="xd"/>
Your changes apply until the program ends. Shorten the file to save them.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the most it may hold in kibibytes.</extracomment>
        <translation>حجم پروندهٔ ⁦%1⁩ بیش از %2 کیبی‌بایت است. فقط ابتدای آن خوانده شد و برای اینکه چیزی از ادامهٔ آن از دست نرود، روی آن نوشته نمی‌شود.<byte value="xd"/>
<byte value="xd"/>
تغییرات شما تا بسته‌شدن برنامه برقرار می‌ماند. برای ذخیرهٔ آن‌ها پرونده را کوتاه‌تر کنید.</translation>
    </message>
    <message>
        <source>Cannot Enable Windows StartUp!</source>
        <translation>فعال‌کردن اجرا هنگام ورود به سیستم ممکن نشد!</translation>
    </message>
    <message>
        <source>Cannot Disable Windows StartUp!</source>
        <translation>غیرفعال‌کردن اجرا هنگام ورود به سیستم ممکن نشد!</translation>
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
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>SightingQuestion</name>
    <message>
        <source>Was the new crescent seen tonight?</source>
        <translation>آیا امشب هلال ماه نو دیده شد؟</translation>
    </message>
    <message>
        <source>Yes: tomorrow is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot;; %1 is the day it makes tomorrow, &quot;1 Ramadhan&quot;.</extracomment>
        <translation>بله: فردا %1 است</translation>
    </message>
    <message>
        <source>No: tomorrow is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot;; %1 is the day it makes tomorrow, &quot;30 Sha&apos;ban&quot;.</extracomment>
        <translation>خیر: فردا %1 است</translation>
    </message>
    <message>
        <source>Ask later</source>
        <extracomment>The third answer to &quot;Was the new crescent seen tonight?&quot;: ask again in a while.</extracomment>
        <translation>بعداً بپرس</translation>
    </message>
    <message>
        <source>Your answer sets the first day of %1 in the calendar.</source>
        <extracomment>Under &quot;Was the new crescent seen tonight?&quot;; %1 is the month that begins tomorrow or the day after, &quot;Ramadhan 1447&quot;.</extracomment>
        <translation>پاسخ شما نخستین روز %1 را در تقویم تعیین می‌کند.</translation>
    </message>
    <message>
        <source>Yes: today is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot; given after midnight; %1 is the day it makes today, &quot;1 Ramadhan&quot;.</extracomment>
        <translation>بله: امروز %1 است</translation>
    </message>
    <message>
        <source>No: today is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot; given after midnight; %1 is the day it makes today, &quot;30 Sha&apos;ban&quot;.</extracomment>
        <translation>خیر: امروز %1 است</translation>
    </message>
</context>
<context>
    <name>TCalendarPrefsPage</name>
    <message>
        <source>Never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>Before Ramadhan, Shawwal and Dhu Al-Hijjah</source>
        <translation>پیش از رمضان، شوال و ذیحجه</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>هر ماه</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <extracomment>A coordinate: the number of degrees (%1) and N, S, E or W (%2).</extracomment>
        <translation>⁦%1°⁩ %2</translation>
    </message>
    <message>
        <source>Calculation &amp;method:</source>
        <translation>&amp;روش محاسبه:</translation>
    </message>
    <message>
        <source>&amp;Ask on the evening of the 29th whether the new crescent was seen:</source>
        <translation>&amp;پرسش از رؤیت هلال ماه نو در غروب روز بیست‌ونهم:</translation>
    </message>
    <message>
        <source>&amp;Remind me of the holy days the evening before</source>
        <translation>&amp;یادآوری مناسبت‌های دینی در شامگاه روز قبل</translation>
    </message>
    <message>
        <source>Mark the Sunnah &amp;fasting days and remind me of them</source>
        <translation>&amp;علامت‌گذاری و یادآوری روزه‌های مستحب</translation>
    </message>
    <message>
        <source>&amp;Begin the Hijri day at sunset</source>
        <translation>&amp;آغاز روز هجری از غروب آفتاب</translation>
    </message>
    <message>
        <source>Where the sun sets:</source>
        <translation>محل غروب آفتاب:</translation>
    </message>
    <message>
        <source>The time &amp;zone&apos;s place: %1, %2, %3</source>
        <extracomment>The place of the system&apos;s time zone: its name (%1), latitude (%2) and longitude (%3).</extracomment>
        <translation>&amp;مکان منطقهٔ زمانی: ⁦%1⁩، %2، %3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>شمالی</translation>
    </message>
    <message>
        <source>S</source>
        <translation>جنوبی</translation>
    </message>
    <message>
        <source>E</source>
        <translation>شرقی</translation>
    </message>
    <message>
        <source>W</source>
        <translation>غربی</translation>
    </message>
    <message>
        <source>The time &amp;zone&apos;s place: %1 has none (19:30 is used)</source>
        <extracomment>The system&apos;s time zone (%1) names no place: the day changes at 19:30.</extracomment>
        <translation>&amp;مکان منطقهٔ زمانی: ⁦%1⁩ مکانی ندارد (روز از هفت‌ونیم شب عوض می‌شود)</translation>
    </message>
    <message>
        <source>La&amp;titude, longitude:</source>
        <translation>عرض &amp;و طول جغرافیایی:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>تقویم</translation>
    </message>
</context>
<context>
    <name>TEveningNotices</name>
    <message>
        <source>Click here to answer.</source>
        <translation>برای پاسخ دادن اینجا کلیک کنید.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>The heading of a reminder of a holy day or fasting day in a window of its own.</extracomment>
        <translation>یادآوری</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>TK9VZodirOdoendar</name>
    <message>
        <source>&lt;&lt; Prev</source>
        <extracomment>Pages back a month. Right to left the button stands at the right; the arrows (mirrored there by the text&apos;s direction) point outwards.</extracomment>
        <translation>&lt;&lt; قبلی</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <extracomment>Pages on a month.</extracomment>
        <translation>بعدی &gt;&gt;</translation>
    </message>
    <message>
        <source>Gregorian (Christian) Date</source>
        <extracomment>Legend under the month grid, in the colour of the Gregorian day numbers.</extracomment>
        <translation>تاریخ میلادی</translation>
    </message>
    <message>
        <source>Hijri Date (small probability of 1-2 day error)</source>
        <extracomment>Legend under the month grid, in the colour of the Hijri day numbers.</extracomment>
        <translation>تاریخ هجری (با احتمال اندک خطای یک یا دو روزه)</translation>
    </message>
    <message>
        <source>Function not supported. Date is pre 1800 C.E.!</source>
        <translation>پشتیبانی نمی‌شود: تاریخ پیش از سال 1800 م است!</translation>
    </message>
    <message>
        <source>Function not supported. Date is post 9999 C.E.!</source>
        <translation>پشتیبانی نمی‌شود: تاریخ پس از سال 9999 م است!</translation>
    </message>
    <message>
        <source>Hijri Date (the calculated calendar is shown)</source>
        <extracomment>The legend&apos;s second line on a page whose months Umm al-Qura&apos;s tables do not cover (1300-1600 A.H.): the calculated calendar stands in for it.</extracomment>
        <translation>تاریخ هجری (تقویم محاسبه‌ای نمایش داده می‌شود)</translation>
    </message>
    <message>
        <source>, a Sunnah fast: %1</source>
        <extracomment>Read out after a day&apos;s dates where the calendar marks the Sunnah fasting days; %1 names the fast (&quot;Monday&quot;, &quot;The White Days&quot;).</extracomment>
        <translation>، روزهٔ مستحب: %1</translation>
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
        <translation>&amp;زبان</translation>
    </message>
    <message>
        <source>&amp;Digits</source>
        <translation>&amp;ارقام</translation>
    </message>
    <message>
        <source>First day of the &amp;week</source>
        <translation>&amp;نخستین روز هفته</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language of the user&apos;s desktop.</extracomment>
        <translation>زبان سیستم</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>بر اساس زبان</translation>
    </message>
    <message>
        <source>Western (0-9)</source>
        <translation>لاتین (0-9)</translation>
    </message>
    <message>
        <source>Arabic-Indic (%1-%2)</source>
        <extracomment>The digits ٠ ١ ٢ ٣ ٤ ٥ ٦ ٧ ٨ ٩ of Arabic.</extracomment>
        <translation>عربی (%1-%2)</translation>
    </message>
    <message>
        <source>Extended Arabic-Indic (%1-%2)</source>
        <extracomment>The digits ۰ ۱ ۲ ۳ ۴ ۵ ۶ ۷ ۸ ۹ of Persian and Urdu.</extracomment>
        <translation>فارسی (%1-%2)</translation>
    </message>
</context>
<context>
    <name>TMoonleafApplication</name>
    <message>
        <source>Unknown exception</source>
        <translation>استثنای ناشناخته</translation>
    </message>
</context>
<context>
    <name>TfrmAboutDlg</name>
    <message>
        <source>&quot;In the Name of Allah, Most Gracious, Most Merciful&quot;</source>
        <translation>«به نام خداوند بخشندهٔ مهربان»</translation>
    </message>
    <message>
        <source>He it is who gave the sun its radiance and the moon its light, and set out the stations of the moon, so that you might know the count of the years and the reckoning of time. Allah created this only in truth; He makes the signs plain for people who understand.</source>
        <extracomment>The Qur&apos;an, Yunus 10:5, on the sun and the moon as the measure of time; a translation quotes the verse in the language&apos;s accepted rendering (Arabic: the verse itself).</extracomment>
        <translatorcomment>Yunus 10:5 after Makarem Shirazi&apos;s widely printed Persian rendering, its bracketed glosses left out and its spelling brought to today&apos;s usage.</translatorcomment>
        <translation>او کسی است که خورشید را روشنایی و ماه را نور قرار داد و برای آن منزلگاه‌هایی مقدر کرد تا شمار سال‌ها و حساب را بدانید؛ خداوند این را جز به حق نیافریده است؛ او آیات را برای گروهی که اهل دانش‌اند شرح می‌دهد.</translation>
    </message>
    <message>
        <source>Al-Qur&apos;an, 010.005 (Yunus [Jonah])</source>
        <extracomment>Where the verse stands: sura 10 (Yunus, the prophet Jonah), verse 5.</extracomment>
        <translation>قرآن کریم، سورهٔ یونس، آیهٔ 5</translation>
    </message>
    <message>
        <source>Moonleaf Islamic Calendar</source>
        <translation>تقویم اسلامی Moonleaf</translation>
    </message>
    <message>
        <source>Version 1.4 for the Linux desktop</source>
        <translation>نسخهٔ 1.4 برای میزکار لینوکس</translation>
    </message>
    <message>
        <source>Written by the Moonleaf developers</source>
        <translation>نوشتهٔ توسعه‌دهندگان Moonleaf</translation>
    </message>
    <message>
        <source>Copyright (C) Orvanta. All rights reserved.</source>
        <extracomment>&quot;Orvanta&quot; is the publisher&apos;s name, kept as it is.</extracomment>
        <translation>حق نشر (C) Orvanta. همهٔ حقوق محفوظ است.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>Moonleaf Islamic Calendar  - Version 1.4</source>
        <extracomment>Title of the About box; two blanks before the hyphen, as the English has them.</extracomment>
        <translation>تقویم اسلامی Moonleaf - نسخهٔ 1.4</translation>
    </message>
</context>
<context>
    <name>TfrmHijriSelectDlg</name>
    <message>
        <source>Select Hijri date</source>
        <translation>انتخاب تاریخ هجری</translation>
    </message>
    <message>
        <source>View calendar for Hijri Date</source>
        <translation>نمایش تقویم برای تاریخ هجری</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;لغو</translation>
    </message>
    <message>
        <source>&amp;Select Hijri Year and Month to view...</source>
        <translation>&amp;سال و ماه هجری را برای نمایش انتخاب کنید...</translation>
    </message>
    <message>
        <source>The 1st of %1, %2 A.H. falls after the 31st December, 9999 C.E., the last day that the calendar can show.</source>
        <extracomment>%1 is a Hijri month&apos;s name, %2 a Hijri year.</extracomment>
        <translation>یکم %1 %2 ه‍.ق پس از 31 دسامبر 9999 م است، یعنی پس از آخرین روزی که تقویم می‌تواند نشان دهد.</translation>
    </message>
    <message>
        <source>Hijri Date Out of Range</source>
        <translation>تاریخ هجری خارج از محدوده</translation>
    </message>
    <message>
        <source>Hijri month</source>
        <extracomment>What a screen reader calls the list of Hijri months (it is not shown).</extracomment>
        <translation>ماه هجری</translation>
    </message>
    <message>
        <source>Hijri year</source>
        <extracomment>What a screen reader calls the Hijri year field (it is not shown).</extracomment>
        <translation>سال هجری</translation>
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
        <translation>&amp;برو</translation>
    </message>
    <message>
        <source>To&amp;day</source>
        <translation>ا&amp;مروز</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>گزینه‌ها</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>گزینه‌&amp;ها</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;گزینه‌ها</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>Close Moonleaf    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>بستن Moonleaf    </translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;ابزارها</translation>
    </message>
    <message>
        <source>View Hijri Date    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>نمایش تاریخ هجری    </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>About Moonleaf    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>دربارهٔ Moonleaf    </translation>
    </message>
    <message>
        <source>Orvanta Direct (News)</source>
        <extracomment>&quot;Orvanta Direct&quot; is the publisher&apos;s news service, kept as it is.</extracomment>
        <translation>‏Orvanta Direct (اخبار)</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>نمایش تقویم</translation>
    </message>
    <message>
        <source>View Hijri Date</source>
        <translation>نمایش تاریخ هجری</translation>
    </message>
    <message>
        <source>Exit Veruz Ididadoz</source>
        <extracomment>&quot;Veruz Ididadoz&quot; is the program&apos;s display name, kept as it is.</extracomment>
        <translation>خروج از Veruz Ididadoz</translation>
    </message>
    <message>
        <source>Moonleaf</source>
        <translation>Moonleaf</translation>
    </message>
    <message>
        <source>The Hijri calendar is running in the notification area. Double-click its icon to show the calendar, or right-click it for the menu.</source>
        <translation>تقویم هجری در ناحیهٔ اعلان‌ها در حال اجراست. برای نمایش تقویم روی نماد آن دوبار کلیک کنید، یا برای باز کردن منو روی آن راست‌کلیک کنید.</translation>
    </message>
    <message>
        <source>A Software Error has occured!</source>
        <translation>خطای نرم‌افزاری رخ داد!</translation>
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
        <translation>خطای نرم‌افزاری زیر رخ داد: - <byte value="xd"/>
<byte value="xd"/>
⁨&quot;%1&quot;⁩<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
اگر این مشکل ادامه یافت، لطفاً آن را گزارش دهید.</translation>
    </message>
    <message>
        <source>The font named &quot;%1&quot; which Moonleaf requires is missing.</source>
        <extracomment>%1 is the name of a font family.</extracomment>
        <translation>قلم «%1» که Moonleaf به آن نیاز دارد نصب نیست.</translation>
    </message>
    <message>
        <source>Please install this font, otherwise certain text may not appear correctly.</source>
        <translation>لطفاً این قلم را نصب کنید، وگرنه ممکن است برخی متن‌ها درست نمایش داده نشوند.</translation>
    </message>
    <message>
        <source>Required Font Missing</source>
        <translation>قلم موردنیاز یافت نشد</translation>
    </message>
    <message>
        <source>Windows Log off/Shutdown</source>
        <translation>خروج از سیستم/خاموش کردن</translation>
    </message>
    <message>
        <source>Windows is trying to Shutdown Veruz Ididadoz, would you like to do so?</source>
        <extracomment>Asked when the desktop session ends; &quot;Veruz Ididadoz&quot; is the program&apos;s display name.</extracomment>
        <translation>سیستم می‌خواهد Veruz Ididadoz را ببندد. آیا موافقید؟</translation>
    </message>
    <message>
        <source>Month Starts</source>
        <extracomment>Options menu: the list of month starts the user&apos;s authority announced.</extracomment>
        <translation>آغاز ماه‌ها</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>What a screen reader calls the list of months beside the year (it is not shown).</extracomment>
        <translation>ماه</translation>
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
        <translation>آغاز ماه‌ها</translation>
    </message>
    <message>
        <source>ANNOUNCED MONTH STARTS</source>
        <translation>آغاز ماه‌های اعلام‌شده</translation>
    </message>
    <message>
        <source>The first day of a Hijri month as it was announced. The months beside it give way by a day where they must; the others follow the calculation method and the correction.</source>
        <translation>نخستین روز ماه هجری، همان‌گونه که اعلام شده است. ماه‌های مجاور آن در صورت لزوم یک روز جابه‌جا می‌شوند؛ ماه‌های دیگر از روش محاسبه و تصحیح پیروی می‌کنند.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>ماه</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>روز اول</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>توضیح</translation>
    </message>
    <message>
        <source>Hijri &amp;month:</source>
        <translation>&amp;ماه هجری:</translation>
    </message>
    <message>
        <source>&amp;begins on:</source>
        <extracomment>The Gregorian date a Hijri month was announced to begin on.</extracomment>
        <translation>&amp;آغاز در تاریخ:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <extracomment>Adds the month start in the editor, or changes the month&apos;s start where one is announced already.</extracomment>
        <translation>&amp;ثبت</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;بستن</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>Beside an announced start the calendar cannot use; %1 says why.</extracomment>
        <translation>نادیده گرفته شد: %1</translation>
    </message>
    <message>
        <source>Hijri year</source>
        <extracomment>What a screen reader calls the year field beside the month list (it is not shown).</extracomment>
        <translation>سال هجری</translation>
    </message>
</context>
<context>
    <name>TfrmMorePrefsDlg</name>
    <message>
        <source>More Preferences</source>
        <translation>ترجیحات بیشتر</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;لغو</translation>
    </message>
</context>
<context>
    <name>TfrmMsgDlg</name>
    <message>
        <source> Warning!</source>
        <translation> هشدار!</translation>
    </message>
    <message>
        <source> Error!</source>
        <translation> خطا!</translation>
    </message>
    <message>
        <source> Information!</source>
        <translation> اطلاعات!</translation>
    </message>
    <message>
        <source> Confirmation!</source>
        <translation> تأیید!</translation>
    </message>
    <message>
        <source>  Severe/Critical Error!</source>
        <extracomment>Title of a message box; two leading blanks, as the others have one.</extracomment>
        <translation>  خطای جدی/بحرانی!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;بله</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;خیر</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;لغو</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;قطع</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>تلاش &amp;دوباره</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;نادیده گرفتن</translation>
    </message>
</context>
<context>
    <name>TfrmNews</name>
    <message>
        <source>Project News</source>
        <translation>اخبار پروژه</translation>
    </message>
    <message>
        <source>Internet Sites</source>
        <translation>سایت‌های اینترنتی</translation>
    </message>
    <message>
        <source>Server Busy/Unavailable</source>
        <translation>سرور مشغول/در دسترس نیست</translation>
    </message>
    <message>
        <source>Internet connection unavailable</source>
        <translation>اتصال اینترنت در دسترس نیست</translation>
    </message>
    <message>
        <source>Orvanta Direct</source>
        <extracomment>Title of the news window: the publisher&apos;s news service, kept as it is.</extracomment>
        <translation>Orvanta Direct</translation>
    </message>
    <message>
        <source>Orvanta Direct - Latest Project and Software Updates News</source>
        <translation>‏Orvanta Direct - آخرین اخبار پروژه و به‌روزرسانی‌های نرم‌افزار</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;به‌روزرسانی</translation>
    </message>
    <message>
        <source>In Future, &amp;Show News at startup, if connection found</source>
        <translation>&amp;از این پس اخبار هنگام شروع نمایش داده شود، اگر اتصال برقرار باشد</translation>
    </message>
    <message>
        <source>Connecting to Orvanta Server</source>
        <extracomment>Status bar text while the news is fetched; &quot;Orvanta&quot; is the publisher&apos;s name.</extracomment>
        <translation>در حال اتصال به سرور Orvanta</translation>
    </message>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the tree of news and sites (it is not shown).</extracomment>
        <translation>اخبار</translation>
    </message>
</context>
<context>
    <name>TfrmPrefsDlg</name>
    <message>
        <source>No Correction</source>
        <translation>بدون تصحیح</translation>
    </message>
    <message>
        <source>-1 Day</source>
        <translation>⁦-1⁩ روز</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <extracomment>A correction of the Hijri date in the list: &quot;-2 Days&quot;, &quot;+1 Days&quot;, &quot;+2 Days&quot;.</extracomment>
        <translation>%1 روز</translation>
    </message>
    <message>
        <source>+%1 Days</source>
        <translation>⁦+%1⁩ روز</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;تأیید</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;لغو</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;پیش‌فرض‌ها</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;بیشتر...</translation>
    </message>
    <message>
        <source>SOFTWARE PREFERENCES</source>
        <translation>تنظیمات برنامه</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>&amp;گزینه‌های عمومی</translation>
    </message>
    <message>
        <source>Colour &amp;Scheme</source>
        <translation>&amp;طرح رنگ</translation>
    </message>
    <message>
        <source>&amp;Hijri Date Correction</source>
        <translation>تصحیح تاریخ &amp;هجری</translation>
    </message>
    <message>
        <source>Due to possibility of 1-2 day error, Hijri-date<byte value="xd"/>
may be adjusted to match local time.</source>
        <translation>به دلیل احتمال خطای یک یا دو روزه،<byte value="xd"/>
تاریخ هجری را می‌توان با رؤیت محلی تطبیق داد.</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <extracomment>Start the program when the user logs in (&quot;Windows&quot; is the English text&apos;s own word).</extracomment>
        <translation>اجرا هنگام ورود به سیستم</translation>
    </message>
    <message>
        <source>News on startup (if connected)</source>
        <translation>اخبار هنگام شروع (در صورت اتصال)</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>سبز</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>طلایی</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>فیروزه‌ای</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>آبی</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفش</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>نقره‌ای</translation>
    </message>
</context>
<context>
    <name>TfrmWaitDlg</name>
    <message>
        <source>Calculating Date</source>
        <translation>محاسبهٔ تاریخ</translation>
    </message>
    <message>
        <source>Calculating, please wait...</source>
        <translation>در حال محاسبه، لطفاً صبر کنید...</translation>
    </message>
</context>
<context>
    <name>moonleaf-date</name>
    <message>
        <source>Su</source>
        <extracomment>Column heading of the month page (--month): Sunday, two characters wide.</extracomment>
        <translation>ی</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>د</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>س</translation>
    </message>
    <message>
        <source>We</source>
        <translation>چ</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>پ</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>ج</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>ش</translation>
    </message>
    <message>
        <source>%1 covers %2..%3 A.H.: the calculated calendar is shown</source>
        <extracomment>%1 is a calculation method&apos;s name (&quot;Umm al-Qura&quot;), %2 and %3 Hijri years.</extracomment>
        <translation>%1 سال‌های %2..%3 ه‍.ق را در بر می‌گیرد: تقویم محاسبه‌ای نمایش داده می‌شود</translation>
    </message>
    <message>
        <source>From %1 on, the Hijri days are predictions.</source>
        <extracomment>%1 is a date written YYYY-MM-DD.</extracomment>
        <translation>از %1 به بعد، روزهای هجری پیش‌بینی‌اند.</translation>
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
        <translation>استفاده: moonleaf-date [OPTIONS] [--format FORMAT | --json] [DATE | --hijri DATE]
         moonleaf-date [OPTIONS] [--format FORMAT | --json] [--at &quot;YYYY-MM-DD HH:MM&quot;]
                       [--from-sunset] [--place LAT,LON]
         moonleaf-date [OPTIONS] [--json] --month YYYY-MM
         moonleaf-date [OPTIONS] [--json] [--fasting] --events YEAR
         moonleaf-date [OPTIONS] [--fasting] --ics YEAR [-o FILE]

تاریخ هجری و میلادی امروز را همان‌گونه نشان می‌دهد که نماد Moonleaf در ناحیهٔ
اعلان‌ها نشان می‌دهد، یا تاریخی را تبدیل می‌کند؛ با روش محاسبه، تصحیح تاریخ
هجری و آغاز ماه‌های اعلام‌شده که در تنظیمات Moonleaf آمده است.

  DATE               تاریخی میلادی به شکل YYYY-MM-DD (1800..9999) برای تبدیل به هجری
  --hijri DATE       تاریخی هجری به شکل YYYY-MM-DD (1215..6060 ه‍.ق) برای تبدیل به میلادی
  --month YYYY-MM    یک ماه میلادی به صورت صفحه‌ای از هفته‌ها، با روز هجری زیر هر روز
  --events YEAR      مناسبت‌های دینی سال هجری YEAR با تاریخ میلادی آن‌ها
  --ics YEAR         همان، به صورت پروندهٔ iCalendar با یک رویداد تمام‌روز برای هر مناسبت
  --fasting          همراه با --events و --ics: روزه‌های مستحب را هم می‌آورد
  -o, --output FILE  پروندهٔ iCalendar را به جای خروجی استاندارد در FILE می‌نویسد
  --at MOMENT        امروز در لحظهٔ &quot;YYYY-MM-DD HH:MM&quot; به وقت محلی
  --from-sunset      روز هجری امروز از غروب آفتاب آغاز می‌شود (وگرنه طبق تنظیمات)
  --place LAT,LON    محل غروب آفتاب بر حسب درجهٔ اعشاری، مانند 21.4225,39.8262
                     (وگرنه مکان ذخیره‌شده، وگرنه مکان منطقهٔ زمانی)

گزینه‌ها:
  --method METHOD    calculated، umm-al-qura یا civil به جای روش ذخیره‌شده
  --offset N         تصحیح تاریخ‌های هجری به اندازهٔ N روز (-2..2) به جای تصحیح ذخیره‌شده
  --format FORMAT    فیلدهای FORMAT را چاپ می‌کند:
                       %d روز هجری      %m ماه هجری      %B نام ماه هجری
                       %Y سال هجری      %H تاریخ هجری    %h تاریخ هجری YYYY-MM-DD
                       %G تاریخ میلادی  %g تاریخ میلادی YYYY-MM-DD
                       %e نام مناسبت    %E شرح مناسبت
                       %o تصحیح         %n خط جدید       %% نویسهٔ درصد
  --json             یک شیء JSON چاپ می‌کند (با &quot;text&quot;، &quot;tooltip&quot; و &quot;class&quot;،
                     &quot;method&quot; و &quot;approximate&quot;)
  -h, --help         نمایش این راهنما
  --version          نمایش نسخه

وضعیت خروج: 0 در صورت موفقیت، 2 برای ورودی نادرست یا پرونده‌ای که نوشتنی نیست.
</translation>
    </message>
</context>
</TS>
