<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AnnouncedStarts</name>
    <message>
        <source>Month Start Not Recorded</source>
        <extracomment>The heading when a month start (typed, or an answer to the sighting question) cannot stand; the reason follows.</extracomment>
        <translation>Ay Başlangıcı Kaydedilmedi</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Veruz Ididadoz is already running!<byte value="xd"/>
- Check your Task-Bar Icon</source>
        <extracomment>Shown by a second copy of the program; &quot;Veruz Ididadoz&quot; is the program&apos;s display name, kept as it is.</extracomment>
        <translation>Veruz Ididadoz zaten çalışıyor!<byte value="xd"/>
- Görev çubuğundaki simgesine bakın</translation>
    </message>
</context>
<context>
    <name>DateTexts</name>
    <message>
        <source>January</source>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Muharram</source>
        <extracomment>First month of the Hijri (Islamic) calendar.</extracomment>
        <translation>Muharrem</translation>
    </message>
    <message>
        <source>Safar</source>
        <extracomment>Second Hijri month.</extracomment>
        <translation>Safer</translation>
    </message>
    <message>
        <source>Rabi&apos; Al-Awwal</source>
        <extracomment>Third Hijri month (Rabi&apos; al-Awwal).</extracomment>
        <translation>Rebiülevvel</translation>
    </message>
    <message>
        <source>Rabi&apos; Al-Thani</source>
        <extracomment>Fourth Hijri month (Rabi&apos; al-Akhir, also called Rabi&apos; al-Thani).</extracomment>
        <translation>Rebiülahir</translation>
    </message>
    <message>
        <source>Jumada Al-Awwal</source>
        <extracomment>Fifth Hijri month (Jumada al-Ula).</extracomment>
        <translation>Cemaziyelevvel</translation>
    </message>
    <message>
        <source>Jumada Al-Thani</source>
        <extracomment>Sixth Hijri month (Jumada al-Akhirah, also called Jumada al-Thani).</extracomment>
        <translation>Cemaziyelahir</translation>
    </message>
    <message>
        <source>Rajab</source>
        <extracomment>Seventh Hijri month.</extracomment>
        <translation>Recep</translation>
    </message>
    <message>
        <source>Sha&apos;ban</source>
        <extracomment>Eighth Hijri month.</extracomment>
        <translation>Şaban</translation>
    </message>
    <message>
        <source>Ramadhan</source>
        <extracomment>Ninth Hijri month, the month of fasting.</extracomment>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <extracomment>Tenth Hijri month.</extracomment>
        <translation>Şevval</translation>
    </message>
    <message>
        <source>Dhu Al-Qi&apos;da</source>
        <extracomment>Eleventh Hijri month (Dhu al-Qa&apos;dah).</extracomment>
        <translation>Zilkade</translation>
    </message>
    <message>
        <source>Dhu Al-Hijjah</source>
        <extracomment>Twelfth Hijri month, the month of the pilgrimage.</extracomment>
        <translation>Zilhicce</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>Column heading of the month grid (50 pixels wide): Sunday.</extracomment>
        <translation>Paz</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Column heading of the month grid: Monday.</extracomment>
        <translation>Pzt</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Column heading of the month grid: Tuesday.</extracomment>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Column heading of the month grid: Wednesday.</extracomment>
        <translation>Çar</translation>
    </message>
    <message>
        <source>Thur</source>
        <extracomment>Column heading of the month grid: Thursday (four letters in English).</extracomment>
        <translation>Per</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Column heading of the month grid: Friday.</extracomment>
        <translation>Cum</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Column heading of the month grid: Saturday.</extracomment>
        <translation>Cmt</translation>
    </message>
    <message>
        <source>%1 %2, %3 A.H.</source>
        <comment>Hijri date: day, month, year of the Hijra; Arabic writes the year marker as هـ</comment>
        <translation>%1 %2 %3 H.</translation>
    </message>
    <message>
        <source>%1 %2, %3 B.H.</source>
        <comment>Hijri date of a year before the Hijra</comment>
        <translation>%1 %2 %3 (Hicretten önce)</translation>
    </message>
    <message>
        <source>%1 %2, %3 C.E.</source>
        <comment>Gregorian date: day, month, year of the common era; Arabic writes the marker as م</comment>
        <translation>%1 %2 %3 M.</translation>
    </message>
    <message>
        <source>%1 %2, %3 B.C.</source>
        <comment>Gregorian date before the common era</comment>
        <translation>%1 %2 MÖ %3</translation>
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
        <translation>%1 = %2</translation>
    </message>
    <message numerus="yes">
        <source>Hijri Date Adjusted by %n day(s)</source>
        <extracomment>Tray tip line while the user&apos;s correction of the Hijri date is in force; the number shown is -2..2, with its sign.</extracomment>
        <translation>
            <numerusform>Hicri tarih %n gün düzeltildi</numerusform>
        </translation>
    </message>
    <message>
        <source>** Today is %1</source>
        <extracomment>Last line of the tray tip on a holy day; %1 is the holy day&apos;s name.</extracomment>
        <translation>** Bugün %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Gregorian month and year over the month grid</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>the first and the last Hijri month a Gregorian month touches</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>Hijri month(s) and Hijri year over the month grid</comment>
        <translation>%1 %2</translation>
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
        <translation>%1 takvimin kapsamı dışında</translation>
    </message>
    <message>
        <source>%1 begins on %2 by the %3 method: an announced first day may differ from it by at most %4 days, not %5</source>
        <extracomment>Why a month start is refused: %1 a Hijri month and year, %2 its first day (YYYY-MM-DD) by the method %3, %4 the most days an announcement may move it, %5 the days it would.</extracomment>
        <translation>%3 yöntemine göre %1, %2 tarihinde başlar; duyurulan ilk gün bundan en çok %4 gün farklı olabilir, %5 gün değil</translation>
    </message>
    <message>
        <source>with %1 beginning on %2 and %3 on %4, %1 would have %5 days; a month has 29 or 30</source>
        <extracomment>Why a month start is refused: with %1 beginning on %2 and %3 on %4, %1 would have %5 days.</extracomment>
        <translation>%1, %2 tarihinde ve %3, %4 tarihinde başlarsa %1 ayı %5 gün sürer; bir ay 29 ya da 30 gün sürer</translation>
    </message>
    <message>
        <source>with %1 beginning on %2 and %3 on %4, the %5 months from %1 would have %6 days; they have %7 to %8</source>
        <extracomment>Why a month start is refused: %5 months from %1 would have %6 days; they have %7 to %8.</extracomment>
        <translation>%1, %2 tarihinde ve %3, %4 tarihinde başlarsa %1 ayından başlayan %5 ay toplam %6 gün sürer; bu kadar ay %7 ile %8 gün arası sürer</translation>
    </message>
    <message>
        <source>INPUT RANGE ERROR!</source>
        <extracomment>A refused conversion: the date would leave the years 1..9999.</extracomment>
        <translation>HATA: TARİH ARALIK DIŞINDA!</translation>
    </message>
    <message>
        <source>OFFSET RANGE ERROR. HIJRI ADJUSTMENT CANNOT EXCEED +/- 2 DAYS!</source>
        <extracomment>A refused conversion: the stored correction is outside -2..+2 days.</extracomment>
        <translation>HATA: DÜZELTME ARALIK DIŞINDA. HİCRİ TARİH DÜZELTMESİ +/- 2 GÜNÜ AŞAMAZ!</translation>
    </message>
    <message>
        <source>Umm al-Qura</source>
        <extracomment>Saudi Arabia&apos;s official calendar, a calculation method&apos;s name.</extracomment>
        <translation>Ümmü&apos;l-Kurâ</translation>
    </message>
    <message>
        <source>Tabular (civil)</source>
        <extracomment>The arithmetic (tabular) Islamic calendar, a calculation method&apos;s name.</extracomment>
        <translation>Aritmetik (sivil)</translation>
    </message>
    <message>
        <source>Calculated</source>
        <extracomment>The program&apos;s own calendar from the Moon&apos;s age, a calculation method&apos;s name.</extracomment>
        <translation>Hesaplama</translation>
    </message>
</context>
<context>
    <name>HijriTodayText</name>
    <message>
        <source>predicted</source>
        <extracomment>After a Hijri date: the day lies after the last announced month start, so the date is the calendar&apos;s prediction, not yet confirmed.</extracomment>
        <translation>tahmini</translation>
    </message>
    <message>
        <source>since sunset</source>
        <translation>gün batımından beri</translation>
    </message>
    <message>
        <source>since 19:30</source>
        <translation>saat 19:30&apos;dan beri</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two notes after a date, as in &quot;(since sunset, predicted)&quot;.</extracomment>
        <translation>, </translation>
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
        <translation>Oruç: %1</translation>
    </message>
    <message>
        <source>A Sunnah fast.</source>
        <translation>Sünnet oruç.</translation>
    </message>
</context>
<context>
    <name>HolyDays</name>
    <message>
        <source>New Year</source>
        <extracomment>Holy day: 1 Muharram, the Islamic New Year.</extracomment>
        <translation>Hicri Yılbaşı</translation>
    </message>
    <message>
        <source>Islamic New Year. A new year in the Islamic &quot;Hijri&quot; Calendar.</source>
        <extracomment>1 Muharram. &quot;Hijri&quot; is the name of the Islamic calendar.</extracomment>
        <translation>Hicri Yılbaşı. İslami &quot;Hicri&quot; takvimde yeni yılın ilk günü.</translation>
    </message>
    <message>
        <source>Ashura</source>
        <extracomment>Holy day: 10 Muharram (&apos;Ashura&apos;).</extracomment>
        <translation>Aşure Günü</translation>
    </message>
    <message>
        <source>Ashura - (10th day) Fasting, the day Noah&apos;s ark came to rest. Also day Prophet Ibrahim was born and the Ka&apos;ba was built.</source>
        <extracomment>10 Muharram: a day of fasting; tradition says Noah&apos;s ark came to rest, Abraham was born and the Ka&apos;ba was built on it.</extracomment>
        <translation>Aşure Günü - (onuncu gün) Oruç günü; Nuh&apos;un gemisinin karaya oturduğu, Hz. İbrahim&apos;in doğduğu ve Kâbe&apos;nin yapıldığı gün.</translation>
    </message>
    <message>
        <source>Milad-un-Nabi</source>
        <extracomment>Holy day: 12 Rabi&apos; al-Awwal, the Prophet&apos;s birthday (al-Mawlid an-Nabawi).</extracomment>
        <translation>Mevlid Kandili</translation>
    </message>
    <message>
        <source>Milad-un-Nabi - Prophet Muhammad&apos;s Birthday (May Allah&apos;s peace and blessings be uphon him).</source>
        <extracomment>12 Rabi&apos; al-Awwal. Keep the blessing on the Prophet (in Arabic: صلى الله عليه وسلم); &quot;uphon&quot; is the English text&apos;s own spelling of &quot;upon&quot;.</extracomment>
        <translation>Mevlid Kandili - Peygamberimiz Hz. Muhammed&apos;in (sallallahu aleyhi ve sellem) doğum günü.</translation>
    </message>
    <message>
        <source>Laylut-ul-Mir&apos;aj</source>
        <extracomment>Holy day: 27 Rajab, the Night Journey and Ascension (al-Isra&apos; wal-Mi&apos;raj).</extracomment>
        <translation>Miraç Kandili</translation>
    </message>
    <message>
        <source>Laylut-ul-Mir&apos;aj. Night of Ascension. Prophet&apos;s Journey from Makka to Jerusalem to heaven and back in the same night.</source>
        <extracomment>27 Rajab: the Prophet&apos;s night journey from Mecca to Jerusalem and his ascension.</extracomment>
        <translation>Miraç Kandili. Yükseliş gecesi. Peygamberimizin bir gecede Mekke&apos;den Kudüs&apos;e, oradan göklere yolculuğu ve dönüşü.</translation>
    </message>
    <message>
        <source>Ramadhan</source>
        <extracomment>Holy day: 1 Ramadhan, the first day of the fast (here the name of the day, not the month).
----------
The month of the obligatory fast (a row of the Sunnah fasting table, never shown as a fast).</extracomment>
        <translation>Ramazan&apos;ın ilk günü</translation>
    </message>
    <message>
        <source>Beginning of Ramadhan - First day of Fasting.</source>
        <extracomment>1 Ramadhan.</extracomment>
        <translation>Ramazan&apos;ın başlangıcı - Orucun ilk günü.</translation>
    </message>
    <message>
        <source>Nazul Al-Qur&apos;an</source>
        <extracomment>Holy day: 17 Ramadhan, the descent of the Qur&apos;an (Nuzul al-Qur&apos;an).</extracomment>
        <translation>Kur&apos;an&apos;ın Nüzulü</translation>
    </message>
    <message>
        <source>Ramadhan - Nazul Al-Qur&apos;an.</source>
        <extracomment>17 Ramadhan.</extracomment>
        <translation>Ramazan - Kur&apos;an&apos;ın nüzulü (indirilişi).</translation>
    </message>
    <message>
        <source>Laylat-ul-Qadr</source>
        <extracomment>Holy day: the Night of Power (Laylat al-Qadr), marked on 19..29 Ramadhan.</extracomment>
        <translation>Kadir Gecesi</translation>
    </message>
    <message>
        <source>Laylat-ul-Qadr (Night of Power). The Actual night is unknown, known to be within last ten days of Ramadhan).</source>
        <extracomment>19..29 Ramadhan. The English text has an unpaired closing parenthesis of its own.</extracomment>
        <translation>Kadir Gecesi. Tam olarak hangi gece olduğu bilinmez; Ramazan&apos;ın son on günü içinde olduğu bilinir.</translation>
    </message>
    <message>
        <source>Eid-ul-Fitr</source>
        <extracomment>Holy day: 1 Shawwal, the feast at the end of Ramadhan.
----------
1 Shawwal, on which fasting is forbidden.</extracomment>
        <translation>Ramazan Bayramı</translation>
    </message>
    <message>
        <source>Eid-ul-Fitr.</source>
        <extracomment>1 Shawwal.</extracomment>
        <translation>Ramazan Bayramı.</translation>
    </message>
    <message>
        <source>The Hajj</source>
        <extracomment>Holy day: 8..9 Dhu al-Hijjah, the pilgrimage to Mecca.</extracomment>
        <translation>Hac</translation>
    </message>
    <message>
        <source>The Hajj (Pilgrimage to Makka).</source>
        <extracomment>8..9 Dhu al-Hijjah.</extracomment>
        <translation>Hac (Mekke&apos;ye yapılan hac ibadeti).</translation>
    </message>
    <message>
        <source>Eid-ul-Adha</source>
        <extracomment>Holy day: 10 Dhu al-Hijjah, the feast of the sacrifice.</extracomment>
        <translation>Kurban Bayramı</translation>
    </message>
    <message>
        <source>Eid-ul-Adha.</source>
        <extracomment>10 Dhu al-Hijjah.</extracomment>
        <translation>Kurban Bayramı.</translation>
    </message>
    <message>
        <source>Eid-ul-Adha and the days of Tashriq</source>
        <extracomment>10..13 Dhu al-Hijjah, on which fasting is forbidden.</extracomment>
        <translation>Kurban Bayramı ve teşrik günleri</translation>
    </message>
    <message>
        <source>The Day of Arafah</source>
        <extracomment>9 Dhu al-Hijjah, a Sunnah fast.</extracomment>
        <translation>Arefe Günü</translation>
    </message>
    <message>
        <source>Tasu&apos;a and Ashura</source>
        <extracomment>9 and 10 Muharram, a Sunnah fast.</extracomment>
        <translation>Tasua ve Aşure</translation>
    </message>
    <message>
        <source>The White Days</source>
        <extracomment>The 13th, 14th and 15th of every Hijri month (al-Ayyam al-Bid), a Sunnah fast.</extracomment>
        <translation>Eyyâm-ı Bîz (Beyaz Günler)</translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>The weekly Sunnah fast on Mondays.</extracomment>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>The weekly Sunnah fast on Thursdays.</extracomment>
        <translation>Perşembe</translation>
    </message>
</context>
<context>
    <name>NewsTransport</name>
    <message>
        <source>Not sent: the proxy user name contains &quot;:&quot;, which HTTP cannot pass on</source>
        <translation>Gönderilmedi: vekil sunucu kullanıcı adı, HTTP&apos;nin iletemediği &quot;:&quot; karakterini içeriyor</translation>
    </message>
</context>
<context>
    <name>Place</name>
    <message>
        <source>expected LAT,LON in decimal degrees, such as 21.4225,39.8262</source>
        <extracomment>What a place looks like; the digits are typed as they stand (Western, a dot for the decimals), so they stay so in a translation.</extracomment>
        <translatorcomment>ENLEM,BOYLAM instead of LAT,LON: the Turkish help of moonleaf-date names the --place value ENLEM,BOYLAM and the field is labelled &quot;Enlem, boylam:&quot;; the example stays as typed.</translatorcomment>
        <translation>ondalık derece olarak ENLEM,BOYLAM bekleniyor; örneğin 21.4225,39.8262</translation>
    </message>
    <message>
        <source>no place given: %1</source>
        <extracomment>A place refused; %1 says what a place looks like.</extracomment>
        <translation>yer belirtilmedi: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a place: %2</source>
        <extracomment>A place refused: %1 is what was typed, %2 says what a place looks like.</extracomment>
        <translation>&apos;%1&apos; geçerli bir yer değil: %2</translation>
    </message>
    <message>
        <source>latitude %1 is outside -90..90</source>
        <extracomment>A place refused: %1 is the latitude typed.</extracomment>
        <translation>enlem %1, -90..90 aralığının dışında</translation>
    </message>
    <message>
        <source>longitude %1 is outside -180..180</source>
        <extracomment>A place refused: %1 is the longitude typed.</extracomment>
        <translation>boylam %1, -180..180 aralığının dışında</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Tomorrow: %1 (%2)</source>
        <translation>Yarın: %1 (%2)</translation>
    </message>
    <message>
        <source>Tomorrow: a Sunnah fast, %1 (%2)</source>
        <translation>Yarın: sünnet oruç günü, %1 (%2)</translation>
    </message>
    <message>
        <source>Tomorrow: %1, and a Sunnah fast (%2)</source>
        <translation>Yarın: %1, aynı zamanda sünnet oruç günü (%2)</translation>
    </message>
    <message>
        <source>Today: %1 (%2)</source>
        <translation>Bugün: %1 (%2)</translation>
    </message>
    <message>
        <source>Today: a Sunnah fast, %1 (%2)</source>
        <translation>Bugün: sünnet oruç günü, %1 (%2)</translation>
    </message>
    <message>
        <source>Today: %1, and a Sunnah fast (%2)</source>
        <translation>Bugün: %1, aynı zamanda sünnet oruç günü (%2)</translation>
    </message>
    <message>
        <source>%1 — subject to the crescent being seen</source>
        <extracomment>After a reminder whose day depends on a month start nobody has announced.</extracomment>
        <translation>%1 — hilalin görülmesine bağlı</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to update the Registry!<byte value="xd"/>
<byte value="xd"/>
Please ensure you have sufficient privileges.</source>
        <extracomment>Under &quot;Cannot Enable Windows StartUp!&quot;: the start-up entry could not be written.</extracomment>
        <translation>Otomatik başlatma girdisi güncellenemedi!<byte value="xd"/>
<byte value="xd"/>
Lütfen yeterli yetkiniz olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Settings Not Saved!</source>
        <extracomment>The heading when the settings file is too large to be rewritten.</extracomment>
        <translation>Ayarlar Kaydedilmedi!</translation>
    </message>
    <message>
        <source>%1 holds more than %2 KiB. Only its beginning was read, and it is not overwritten, so that nothing beyond is lost.<byte value="xd"/>
<byte value="xd"/>
Your changes apply until the program ends. Shorten the file to save them.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the most it may hold in kibibytes.</extracomment>
        <translation>%1 dosyası %2 KiB sınırını aşıyor. Yalnızca başı okundu ve ötesindeki hiçbir şey kaybolmasın diye dosyanın üzerine yazılmıyor.<byte value="xd"/>
<byte value="xd"/>
Değişiklikleriniz program kapanana kadar geçerli olacak. Kaydetmek için dosyayı kısaltın.</translation>
    </message>
    <message>
        <source>Cannot Enable Windows StartUp!</source>
        <translation>Oturum Açılınca Başlatma Etkinleştirilemedi!</translation>
    </message>
    <message>
        <source>Cannot Disable Windows StartUp!</source>
        <translation>Oturum Açılınca Başlatma Devre Dışı Bırakılamadı!</translation>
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
        <translation>Bu akşam yeni hilal görüldü mü?</translation>
    </message>
    <message>
        <source>Yes: tomorrow is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot;; %1 is the day it makes tomorrow, &quot;1 Ramadhan&quot;.</extracomment>
        <translation>Evet: yarın %1</translation>
    </message>
    <message>
        <source>No: tomorrow is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot;; %1 is the day it makes tomorrow, &quot;30 Sha&apos;ban&quot;.</extracomment>
        <translation>Hayır: yarın %1</translation>
    </message>
    <message>
        <source>Ask later</source>
        <extracomment>The third answer to &quot;Was the new crescent seen tonight?&quot;: ask again in a while.</extracomment>
        <translation>Sonra sor</translation>
    </message>
    <message>
        <source>Your answer sets the first day of %1 in the calendar.</source>
        <extracomment>Under &quot;Was the new crescent seen tonight?&quot;; %1 is the month that begins tomorrow or the day after, &quot;Ramadhan 1447&quot;.</extracomment>
        <translation>Yanıtınız, takvimde %1 ayının ilk gününü belirler.</translation>
    </message>
    <message>
        <source>Yes: today is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot; given after midnight; %1 is the day it makes today, &quot;1 Ramadhan&quot;.</extracomment>
        <translation>Evet: bugün %1</translation>
    </message>
    <message>
        <source>No: today is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot; given after midnight; %1 is the day it makes today, &quot;30 Sha&apos;ban&quot;.</extracomment>
        <translation>Hayır: bugün %1</translation>
    </message>
</context>
<context>
    <name>TCalendarPrefsPage</name>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Before Ramadhan, Shawwal and Dhu Al-Hijjah</source>
        <translation>Ramazan, Şevval ve Zilhicce&apos;den önce</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Her ay</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <extracomment>A coordinate: the number of degrees (%1) and N, S, E or W (%2).</extracomment>
        <translation>%1° %2</translation>
    </message>
    <message>
        <source>Calculation &amp;method:</source>
        <translation>Hesaplama &amp;yöntemi:</translation>
    </message>
    <message>
        <source>&amp;Ask on the evening of the 29th whether the new crescent was seen:</source>
        <translation>&amp;Ayın 29&apos;u akşamı yeni hilalin görülüp görülmediğini sor:</translation>
    </message>
    <message>
        <source>&amp;Remind me of the holy days the evening before</source>
        <translation>&amp;Mübarek günleri bir önceki akşam hatırlat</translation>
    </message>
    <message>
        <source>Mark the Sunnah &amp;fasting days and remind me of them</source>
        <translation>&amp;Sünnet oruç günlerini işaretle ve hatırlat</translation>
    </message>
    <message>
        <source>&amp;Begin the Hijri day at sunset</source>
        <translation>&amp;Hicri günü gün batımında başlat</translation>
    </message>
    <message>
        <source>Where the sun sets:</source>
        <translation>Güneşin battığı yer:</translation>
    </message>
    <message>
        <source>The time &amp;zone&apos;s place: %1, %2, %3</source>
        <extracomment>The place of the system&apos;s time zone: its name (%1), latitude (%2) and longitude (%3).</extracomment>
        <translation>Saat &amp;diliminin yeri: %1, %2, %3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>K</translation>
    </message>
    <message>
        <source>S</source>
        <translation>G</translation>
    </message>
    <message>
        <source>E</source>
        <translation>D</translation>
    </message>
    <message>
        <source>W</source>
        <translation>B</translation>
    </message>
    <message>
        <source>The time &amp;zone&apos;s place: %1 has none (19:30 is used)</source>
        <extracomment>The system&apos;s time zone (%1) names no place: the day changes at 19:30.</extracomment>
        <translation>Saat &amp;diliminin yeri: %1 için yer bilgisi yok (19:30 kullanılır)</translation>
    </message>
    <message>
        <source>La&amp;titude, longitude:</source>
        <translation>&amp;Enlem, boylam:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
</context>
<context>
    <name>TEveningNotices</name>
    <message>
        <source>Click here to answer.</source>
        <translation>Yanıtlamak için buraya tıklayın.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>The heading of a reminder of a holy day or fasting day in a window of its own.</extracomment>
        <translation>Hatırlatma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TK9VZodirOdoendar</name>
    <message>
        <source>&lt;&lt; Prev</source>
        <extracomment>Pages back a month. Right to left the button stands at the right; the arrows (mirrored there by the text&apos;s direction) point outwards.</extracomment>
        <translation>&lt;&lt; Geri</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <extracomment>Pages on a month.</extracomment>
        <translation>İleri &gt;&gt;</translation>
    </message>
    <message>
        <source>Gregorian (Christian) Date</source>
        <extracomment>Legend under the month grid, in the colour of the Gregorian day numbers.</extracomment>
        <translation>Miladi Tarih</translation>
    </message>
    <message>
        <source>Hijri Date (small probability of 1-2 day error)</source>
        <extracomment>Legend under the month grid, in the colour of the Hijri day numbers.</extracomment>
        <translation>Hicri Tarih (1-2 günlük küçük bir hata payı olabilir)</translation>
    </message>
    <message>
        <source>Function not supported. Date is pre 1800 C.E.!</source>
        <translation>İşlem desteklenmiyor. Tarih Miladi 1800&apos;den önce!</translation>
    </message>
    <message>
        <source>Function not supported. Date is post 9999 C.E.!</source>
        <translation>İşlem desteklenmiyor. Tarih Miladi 9999&apos;dan sonra!</translation>
    </message>
    <message>
        <source>Hijri Date (the calculated calendar is shown)</source>
        <extracomment>The legend&apos;s second line on a page whose months Umm al-Qura&apos;s tables do not cover (1300-1600 A.H.): the calculated calendar stands in for it.</extracomment>
        <translation>Hicri Tarih (hesaplanan takvim gösteriliyor)</translation>
    </message>
    <message>
        <source>, a Sunnah fast: %1</source>
        <extracomment>Read out after a day&apos;s dates where the calendar marks the Sunnah fasting days; %1 names the fast (&quot;Monday&quot;, &quot;The White Days&quot;).</extracomment>
        <translation>, sünnet oruç: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins two texts a screen reader reads as one: the grid&apos;s Gregorian and Hijri captions, the legend&apos;s two lines, the parts of a day&apos;s name (its dates, its holy day).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TLanguagePrefsPage</name>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>D&amp;il</translation>
    </message>
    <message>
        <source>&amp;Digits</source>
        <translation>&amp;Rakamlar</translation>
    </message>
    <message>
        <source>First day of the &amp;week</source>
        <translation>Haftanın ilk &amp;günü</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language of the user&apos;s desktop.</extracomment>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>Dile göre</translation>
    </message>
    <message>
        <source>Western (0-9)</source>
        <translation>Batı (0-9)</translation>
    </message>
    <message>
        <source>Arabic-Indic (%1-%2)</source>
        <extracomment>The digits ٠ ١ ٢ ٣ ٤ ٥ ٦ ٧ ٨ ٩ of Arabic.</extracomment>
        <translation>Doğu Arap (%1-%2)</translation>
    </message>
    <message>
        <source>Extended Arabic-Indic (%1-%2)</source>
        <extracomment>The digits ۰ ۱ ۲ ۳ ۴ ۵ ۶ ۷ ۸ ۹ of Persian and Urdu.</extracomment>
        <translation>Farsça ve Urduca (%1-%2)</translation>
    </message>
</context>
<context>
    <name>TMoonleafApplication</name>
    <message>
        <source>Unknown exception</source>
        <translation>Bilinmeyen istisna</translation>
    </message>
</context>
<context>
    <name>TfrmAboutDlg</name>
    <message>
        <source>&quot;In the Name of Allah, Most Gracious, Most Merciful&quot;</source>
        <translation>&quot;Rahmân ve Rahîm olan Allah&apos;ın adıyla&quot;</translation>
    </message>
    <message>
        <source>He it is who gave the sun its radiance and the moon its light, and set out the stations of the moon, so that you might know the count of the years and the reckoning of time. Allah created this only in truth; He makes the signs plain for people who understand.</source>
        <extracomment>The Qur&apos;an, Yunus 10:5, on the sun and the moon as the measure of time; a translation quotes the verse in the language&apos;s accepted rendering (Arabic: the verse itself).</extracomment>
        <translation>Güneşi bir ışık, ayı bir nur kılan ve yılların sayısını ve hesabı bilesiniz diye aya menziller takdir eden O&apos;dur. Allah bunları ancak hak ile yaratmıştır. O, âyetlerini bilen bir topluluk için ayrı ayrı açıklar.</translation>
    </message>
    <message>
        <source>Al-Qur&apos;an, 010.005 (Yunus [Jonah])</source>
        <extracomment>Where the verse stands: sura 10 (Yunus, the prophet Jonah), verse 5.</extracomment>
        <translation>Kur&apos;an-ı Kerim, Yunus Suresi, 10/5</translation>
    </message>
    <message>
        <source>Moonleaf Islamic Calendar</source>
        <translation>Moonleaf Hicri Takvimi</translation>
    </message>
    <message>
        <source>Version 1.4 for the Linux desktop</source>
        <translation>Linux masaüstü için sürüm 1.4</translation>
    </message>
    <message>
        <source>Written by the Moonleaf developers</source>
        <translation>Moonleaf geliştiricileri tarafından yazılmıştır</translation>
    </message>
    <message>
        <source>Copyright (C) Orvanta. All rights reserved.</source>
        <extracomment>&quot;Orvanta&quot; is the publisher&apos;s name, kept as it is.</extracomment>
        <translation>Telif hakkı (C) Orvanta. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>Moonleaf Islamic Calendar  - Version 1.4</source>
        <extracomment>Title of the About box; two blanks before the hyphen, as the English has them.</extracomment>
        <translation>Moonleaf Hicri Takvimi  - Sürüm 1.4</translation>
    </message>
</context>
<context>
    <name>TfrmHijriSelectDlg</name>
    <message>
        <source>Select Hijri date</source>
        <translation>Hicri Tarih Seçin</translation>
    </message>
    <message>
        <source>View calendar for Hijri Date</source>
        <translation>Hicri tarihe göre takvimi göster</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>&amp;Select Hijri Year and Month to view...</source>
        <translation>&amp;Gösterilecek Hicri yılı ve ayı seçin...</translation>
    </message>
    <message>
        <source>The 1st of %1, %2 A.H. falls after the 31st December, 9999 C.E., the last day that the calendar can show.</source>
        <extracomment>%1 is a Hijri month&apos;s name, %2 a Hijri year.</extracomment>
        <translation>1 %1 %2 H. tarihi, takvimin gösterebildiği son gün olan 31 Aralık 9999 M. tarihinden sonraya denk geliyor.</translation>
    </message>
    <message>
        <source>Hijri Date Out of Range</source>
        <translation>Hicri Tarih Aralık Dışında</translation>
    </message>
    <message>
        <source>Hijri month</source>
        <extracomment>What a screen reader calls the list of Hijri months (it is not shown).</extracomment>
        <translation>Hicri ay</translation>
    </message>
    <message>
        <source>Hijri year</source>
        <extracomment>What a screen reader calls the Hijri year field (it is not shown).</extracomment>
        <translation>Hicri yıl</translation>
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
        <translation>&amp;Git</translation>
    </message>
    <message>
        <source>To&amp;day</source>
        <translation>&amp;Bugün</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>S&amp;eçenekler</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Close Moonleaf    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>Moonleaf&apos;i Kapat    </translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>View Hijri Date    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>Hicri Tarih Göster    </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>About Moonleaf    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>Moonleaf Hakkında    </translation>
    </message>
    <message>
        <source>Orvanta Direct (News)</source>
        <extracomment>&quot;Orvanta Direct&quot; is the publisher&apos;s news service, kept as it is.</extracomment>
        <translation>Orvanta Direct (Haberler)</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Takvimi Göster</translation>
    </message>
    <message>
        <source>View Hijri Date</source>
        <translation>Hicri Tarih Göster</translation>
    </message>
    <message>
        <source>Exit Veruz Ididadoz</source>
        <extracomment>&quot;Veruz Ididadoz&quot; is the program&apos;s display name, kept as it is.</extracomment>
        <translation>Veruz Ididadoz&apos;dan Çık</translation>
    </message>
    <message>
        <source>Moonleaf</source>
        <translation>Moonleaf</translation>
    </message>
    <message>
        <source>The Hijri calendar is running in the notification area. Double-click its icon to show the calendar, or right-click it for the menu.</source>
        <translation>Hicri takvim bildirim alanında çalışıyor. Takvimi göstermek için simgesine çift tıklayın, menü için sağ tıklayın.</translation>
    </message>
    <message>
        <source>A Software Error has occured!</source>
        <translation>Bir yazılım hatası oluştu!</translation>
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
        <translation>Aşağıdaki yazılım hatası oluştu: - <byte value="xd"/>
<byte value="xd"/>
&quot;%1&quot;<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Sorun sürerse lütfen bildirin.</translation>
    </message>
    <message>
        <source>The font named &quot;%1&quot; which Moonleaf requires is missing.</source>
        <extracomment>%1 is the name of a font family.</extracomment>
        <translation>Moonleaf&apos;in gerektirdiği &quot;%1&quot; adlı yazı tipi yüklü değil.</translation>
    </message>
    <message>
        <source>Please install this font, otherwise certain text may not appear correctly.</source>
        <translation>Lütfen bu yazı tipini yükleyin; yoksa bazı metinler doğru görünmeyebilir.</translation>
    </message>
    <message>
        <source>Required Font Missing</source>
        <translation>Gerekli Yazı Tipi Eksik</translation>
    </message>
    <message>
        <source>Windows Log off/Shutdown</source>
        <translation>Oturumu Kapatma/Sistemi Kapatma</translation>
    </message>
    <message>
        <source>Windows is trying to Shutdown Veruz Ididadoz, would you like to do so?</source>
        <extracomment>Asked when the desktop session ends; &quot;Veruz Ididadoz&quot; is the program&apos;s display name.</extracomment>
        <translation>Sistem Veruz Ididadoz&apos;u kapatmak istiyor. Kapatılsın mı?</translation>
    </message>
    <message>
        <source>Month Starts</source>
        <extracomment>Options menu: the list of month starts the user&apos;s authority announced.</extracomment>
        <translation>Ay Başlangıçları</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>What a screen reader calls the list of months beside the year (it is not shown).</extracomment>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>What a screen reader calls the year field beside the month list (it is not shown).</extracomment>
        <translation>Yıl</translation>
    </message>
</context>
<context>
    <name>TfrmMonthStartsDlg</name>
    <message>
        <source>Month Starts</source>
        <translation>Ay Başlangıçları</translation>
    </message>
    <message>
        <source>ANNOUNCED MONTH STARTS</source>
        <translation>DUYURULAN AY BAŞLANGIÇLARI</translation>
    </message>
    <message>
        <source>The first day of a Hijri month as it was announced. The months beside it give way by a day where they must; the others follow the calculation method and the correction.</source>
        <translation>Bir Hicri ayın duyurulan ilk günü. Gerektiğinde komşu aylar bir gün kayar; diğer aylar hesaplama yöntemine ve düzeltmeye uyar.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>İlk gün</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Hijri &amp;month:</source>
        <translation>&amp;Hicri ay:</translation>
    </message>
    <message>
        <source>&amp;begins on:</source>
        <extracomment>The Gregorian date a Hijri month was announced to begin on.</extracomment>
        <translation>&amp;başladığı gün:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <extracomment>Adds the month start in the editor, or changes the month&apos;s start where one is announced already.</extracomment>
        <translation>&amp;Ayarla</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>Beside an announced start the calendar cannot use; %1 says why.</extracomment>
        <translation>kullanılmıyor: %1</translation>
    </message>
    <message>
        <source>Hijri year</source>
        <extracomment>What a screen reader calls the year field beside the month list (it is not shown).</extracomment>
        <translation>Hicri yıl</translation>
    </message>
</context>
<context>
    <name>TfrmMorePrefsDlg</name>
    <message>
        <source>More Preferences</source>
        <translation>Diğer Tercihler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>TfrmMsgDlg</name>
    <message>
        <source> Warning!</source>
        <translation> Uyarı!</translation>
    </message>
    <message>
        <source> Error!</source>
        <translation> Hata!</translation>
    </message>
    <message>
        <source> Information!</source>
        <translation> Bilgi!</translation>
    </message>
    <message>
        <source> Confirmation!</source>
        <translation> Onay!</translation>
    </message>
    <message>
        <source>  Severe/Critical Error!</source>
        <extracomment>Title of a message box; two leading blanks, as the others have one.</extracomment>
        <translation>  Ciddi/Kritik Hata!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Durdur</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Yeniden Dene</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>Y&amp;oksay</translation>
    </message>
</context>
<context>
    <name>TfrmNews</name>
    <message>
        <source>Project News</source>
        <translation>Proje Haberleri</translation>
    </message>
    <message>
        <source>Internet Sites</source>
        <translation>İnternet Siteleri</translation>
    </message>
    <message>
        <source>Server Busy/Unavailable</source>
        <translation>Sunucu Meşgul/Kullanılamıyor</translation>
    </message>
    <message>
        <source>Internet connection unavailable</source>
        <translation>İnternet bağlantısı yok</translation>
    </message>
    <message>
        <source>Orvanta Direct</source>
        <extracomment>Title of the news window: the publisher&apos;s news service, kept as it is.</extracomment>
        <translation>Orvanta Direct</translation>
    </message>
    <message>
        <source>Orvanta Direct - Latest Project and Software Updates News</source>
        <translation>Orvanta Direct - Son Proje ve Yazılım Güncelleme Haberleri</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Güncelle</translation>
    </message>
    <message>
        <source>In Future, &amp;Show News at startup, if connection found</source>
        <translation>&amp;Bundan sonra, bağlantı varsa haberleri açılışta göster</translation>
    </message>
    <message>
        <source>Connecting to Orvanta Server</source>
        <extracomment>Status bar text while the news is fetched; &quot;Orvanta&quot; is the publisher&apos;s name.</extracomment>
        <translation>Orvanta sunucusuna bağlanılıyor</translation>
    </message>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the tree of news and sites (it is not shown).</extracomment>
        <translation>Haberler</translation>
    </message>
</context>
<context>
    <name>TfrmPrefsDlg</name>
    <message>
        <source>No Correction</source>
        <translation>Düzeltme Yok</translation>
    </message>
    <message>
        <source>-1 Day</source>
        <translation>-1 Gün</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <extracomment>A correction of the Hijri date in the list: &quot;-2 Days&quot;, &quot;+1 Days&quot;, &quot;+2 Days&quot;.</extracomment>
        <translation>%1 Gün</translation>
    </message>
    <message>
        <source>+%1 Days</source>
        <translation>+%1 Gün</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Varsayılan</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Diğer...</translation>
    </message>
    <message>
        <source>SOFTWARE PREFERENCES</source>
        <translation>YAZILIM TERCİHLERİ</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>&amp;Genel Seçenekler</translation>
    </message>
    <message>
        <source>Colour &amp;Scheme</source>
        <translation>&amp;Renk Düzeni</translation>
    </message>
    <message>
        <source>&amp;Hijri Date Correction</source>
        <translation>&amp;Hicri Tarih Düzeltmesi</translation>
    </message>
    <message>
        <source>Due to possibility of 1-2 day error, Hijri-date<byte value="xd"/>
may be adjusted to match local time.</source>
        <translation>1-2 günlük hata olasılığına karşı Hicri tarih,<byte value="xd"/>
yerel takvime uyacak biçimde düzeltilebilir.</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <extracomment>Start the program when the user logs in (&quot;Windows&quot; is the English text&apos;s own word).</extracomment>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>News on startup (if connected)</source>
        <translation>Açılışta haberler (bağlıysa)</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Altın</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Turkuaz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Gümüş</translation>
    </message>
</context>
<context>
    <name>TfrmWaitDlg</name>
    <message>
        <source>Calculating Date</source>
        <translation>Tarih Hesaplanıyor</translation>
    </message>
    <message>
        <source>Calculating, please wait...</source>
        <translation>Hesaplanıyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>moonleaf-date</name>
    <message>
        <source>Su</source>
        <extracomment>Column heading of the month page (--month): Sunday, two characters wide.</extracomment>
        <translation>Pz</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Ça</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Pe</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Cu</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Ct</translation>
    </message>
    <message>
        <source>%1 covers %2..%3 A.H.: the calculated calendar is shown</source>
        <extracomment>%1 is a calculation method&apos;s name (&quot;Umm al-Qura&quot;), %2 and %3 Hijri years.</extracomment>
        <translation>%1, %2..%3 H. yıllarını kapsar: hesaplanan takvim gösteriliyor</translation>
    </message>
    <message>
        <source>From %1 on, the Hijri days are predictions.</source>
        <extracomment>%1 is a date written YYYY-MM-DD.</extracomment>
        <translation>%1 tarihinden itibaren Hicri günler tahminidir.</translation>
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
        <translation>Kullanım: moonleaf-date [SEÇENEKLER] [--format BİÇİM | --json] [TARİH | --hijri TARİH]
          moonleaf-date [SEÇENEKLER] [--format BİÇİM | --json] [--at &quot;YYYY-MM-DD HH:MM&quot;]
                        [--from-sunset] [--place ENLEM,BOYLAM]
          moonleaf-date [SEÇENEKLER] [--json] --month YYYY-MM
          moonleaf-date [SEÇENEKLER] [--json] [--fasting] --events YIL
          moonleaf-date [SEÇENEKLER] [--fasting] --ics YIL [-o DOSYA]

Bugünün Hicri ve Miladi tarihini Moonleaf&apos;in bildirim alanı simgesi gibi gösterir
ya da bir tarihi dönüştürür; bunu yaparken Moonleaf ayarlarındaki hesaplama
yöntemini, Hicri düzeltmeyi ve duyurulan ay başlangıçlarını kullanır.

  TARİH                 Hicri takvime çevrilecek Miladi tarih, YYYY-MM-DD (1800..9999)
  --hijri TARİH         Miladi takvime çevrilecek Hicri tarih, YYYY-MM-DD (1215..6060 H.)
  --month YYYY-MM       Miladi ayı haftalara bölünmüş bir sayfa olarak, her günün
                        altında Hicri günüyle gösterir
  --events YIL          YIL Hicri yılının mübarek günlerini Miladi tarihleriyle verir
  --ics YIL             aynısını, her biri tam günlük bir etkinlik olmak üzere
                        iCalendar dosyası olarak verir
  --fasting             --events ve --ics ile: sünnet oruç günlerini de verir
  -o, --output DOSYA    iCalendar dosyasını standart çıktı yerine DOSYA&apos;ya yazar
  --at AN               bugünü yerel saatle &quot;YYYY-MM-DD HH:MM&quot; anına göre belirler
  --from-sunset         bugünün Hicri günü gün batımında başlar (yoksa ayarlardaki gibi)
  --place ENLEM,BOYLAM  gün batımının yeri, ondalık derece olarak; örneğin
                        21.4225,39.8262 (yoksa ayarlardaki yer, o da yoksa saat
                        diliminin yeri)

Seçenekler:
  --method YÖNTEM       ayarlardaki yöntem yerine calculated, umm-al-qura ya da civil
  --offset N            Hicri tarihleri ayarlardaki düzeltme yerine N gün (-2..2) düzeltir
  --format BİÇİM        BİÇİM&apos;deki alanları yazdırır:
                          %d Hicri gün    %m Hicri ay      %B Hicri ayın adı
                          %Y Hicri yıl    %H Hicri tarih   %h Hicri tarih YYYY-MM-DD
                          %G Miladi tarih      %g Miladi tarih YYYY-MM-DD
                          %e mübarek gün adı   %E mübarek gün açıklaması
                          %o düzeltme          %n yeni satır   %% yüzde işareti
  --json                tek bir JSON nesnesi yazdırır (&quot;text&quot;, &quot;tooltip&quot; ve &quot;class&quot;,
                        &quot;method&quot; ve &quot;approximate&quot; ile)
  -h, --help            bu yardımı gösterir
  --version             sürümü gösterir

Çıkış durumu: başarıda 0, hatalı girdide ya da yazılamayan dosyada 2.
</translation>
    </message>
</context>
</TS>
