<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>AnnouncedStarts</name>
    <message>
        <source>Month Start Not Recorded</source>
        <extracomment>The heading when a month start (typed, or an answer to the sighting question) cannot stand; the reason follows.</extracomment>
        <translation>Awal Bulan Tidak Dicatat</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Veruz Ididadoz is already running!<byte value="xd"/>
- Check your Task-Bar Icon</source>
        <extracomment>Shown by a second copy of the program; &quot;Veruz Ididadoz&quot; is the program&apos;s display name, kept as it is.</extracomment>
        <translation>Veruz Ididadoz sudah berjalan!<byte value="xd"/>
- Periksa ikonnya di bilah tugas</translation>
    </message>
</context>
<context>
    <name>DateTexts</name>
    <message>
        <source>January</source>
        <translation>Januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Maret</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Desember</translation>
    </message>
    <message>
        <source>Muharram</source>
        <extracomment>First month of the Hijri (Islamic) calendar.</extracomment>
        <translation>Muharam</translation>
    </message>
    <message>
        <source>Safar</source>
        <extracomment>Second Hijri month.</extracomment>
        <translation>Safar</translation>
    </message>
    <message>
        <source>Rabi&apos; Al-Awwal</source>
        <extracomment>Third Hijri month (Rabi&apos; al-Awwal).</extracomment>
        <translation>Rabiulawal</translation>
    </message>
    <message>
        <source>Rabi&apos; Al-Thani</source>
        <extracomment>Fourth Hijri month (Rabi&apos; al-Akhir, also called Rabi&apos; al-Thani).</extracomment>
        <translation>Rabiulakhir</translation>
    </message>
    <message>
        <source>Jumada Al-Awwal</source>
        <extracomment>Fifth Hijri month (Jumada al-Ula).</extracomment>
        <translation>Jumadilawal</translation>
    </message>
    <message>
        <source>Jumada Al-Thani</source>
        <extracomment>Sixth Hijri month (Jumada al-Akhirah, also called Jumada al-Thani).</extracomment>
        <translation>Jumadilakhir</translation>
    </message>
    <message>
        <source>Rajab</source>
        <extracomment>Seventh Hijri month.</extracomment>
        <translation>Rajab</translation>
    </message>
    <message>
        <source>Sha&apos;ban</source>
        <extracomment>Eighth Hijri month.</extracomment>
        <translation>Syakban</translation>
    </message>
    <message>
        <source>Ramadhan</source>
        <extracomment>Ninth Hijri month, the month of fasting.</extracomment>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <extracomment>Tenth Hijri month.</extracomment>
        <translation>Syawal</translation>
    </message>
    <message>
        <source>Dhu Al-Qi&apos;da</source>
        <extracomment>Eleventh Hijri month (Dhu al-Qa&apos;dah).</extracomment>
        <translation>Zulkaidah</translation>
    </message>
    <message>
        <source>Dhu Al-Hijjah</source>
        <extracomment>Twelfth Hijri month, the month of the pilgrimage.</extracomment>
        <translation>Zulhijah</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Minggu</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Senin</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Selasa</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Rabu</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Kamis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabtu</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>Column heading of the month grid (50 pixels wide): Sunday.</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Column heading of the month grid: Monday.</extracomment>
        <translation>Sen</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Column heading of the month grid: Tuesday.</extracomment>
        <translation>Sel</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Column heading of the month grid: Wednesday.</extracomment>
        <translation>Rab</translation>
    </message>
    <message>
        <source>Thur</source>
        <extracomment>Column heading of the month grid: Thursday (four letters in English).</extracomment>
        <translation>Kam</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Column heading of the month grid: Friday.</extracomment>
        <translation>Jum</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Column heading of the month grid: Saturday.</extracomment>
        <translation>Sab</translation>
    </message>
    <message>
        <source>%1 %2, %3 A.H.</source>
        <comment>Hijri date: day, month, year of the Hijra; Arabic writes the year marker as هـ</comment>
        <translation>%1 %2 %3 H</translation>
    </message>
    <message>
        <source>%1 %2, %3 B.H.</source>
        <comment>Hijri date of a year before the Hijra</comment>
        <translation>%1 %2 %3 SH</translation>
    </message>
    <message>
        <source>%1 %2, %3 C.E.</source>
        <comment>Gregorian date: day, month, year of the common era; Arabic writes the marker as م</comment>
        <translation>%1 %2 %3 M</translation>
    </message>
    <message>
        <source>%1 %2, %3 B.C.</source>
        <comment>Gregorian date before the common era</comment>
        <translation>%1 %2 %3 SM</translation>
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
        <translation>%1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>Hijri Date Adjusted by %n day(s)</source>
        <extracomment>Tray tip line while the user&apos;s correction of the Hijri date is in force; the number shown is -2..2, with its sign.</extracomment>
        <translation>
            <numerusform>Tanggal Hijriah dikoreksi %n hari</numerusform>
        </translation>
    </message>
    <message>
        <source>** Today is %1</source>
        <extracomment>Last line of the tray tip on a holy day; %1 is the holy day&apos;s name.</extracomment>
        <translation>** Hari ini %1</translation>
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
        <translation>%1 %2 H</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month of a year</comment>
        <extracomment>A Hijri month (%1) of a year (%2) in the reason a month start is refused: &quot;Ramadhan 1447&quot;.</extracomment>
        <translation>%1 %2 H</translation>
    </message>
    <message>
        <source>%1 lies outside the calendar</source>
        <extracomment>Why a month start is refused: %1 is a Hijri month and its year.</extracomment>
        <translation>%1 berada di luar jangkauan kalender</translation>
    </message>
    <message>
        <source>%1 begins on %2 by the %3 method: an announced first day may differ from it by at most %4 days, not %5</source>
        <extracomment>Why a month start is refused: %1 a Hijri month and year, %2 its first day (YYYY-MM-DD) by the method %3, %4 the most days an announcement may move it, %5 the days it would.</extracomment>
        <translation>%1 dimulai pada %2 menurut metode %3: awal bulan yang diumumkan hanya boleh berselisih paling banyak %4 hari darinya, bukan %5</translation>
    </message>
    <message>
        <source>with %1 beginning on %2 and %3 on %4, %1 would have %5 days; a month has 29 or 30</source>
        <extracomment>Why a month start is refused: with %1 beginning on %2 and %3 on %4, %1 would have %5 days.</extracomment>
        <translation>jika %1 dimulai pada %2 dan %3 pada %4, umur %1 menjadi %5 hari; umur sebulan 29 atau 30 hari</translation>
    </message>
    <message>
        <source>with %1 beginning on %2 and %3 on %4, the %5 months from %1 would have %6 days; they have %7 to %8</source>
        <extracomment>Why a month start is refused: %5 months from %1 would have %6 days; they have %7 to %8.</extracomment>
        <translation>jika %1 dimulai pada %2 dan %3 pada %4, umur %5 bulan mulai %1 menjadi %6 hari, padahal seharusnya %7 sampai %8 hari</translation>
    </message>
    <message>
        <source>INPUT RANGE ERROR!</source>
        <extracomment>A refused conversion: the date would leave the years 1..9999.</extracomment>
        <translation>KESALAHAN: TANGGAL DI LUAR JANGKAUAN!</translation>
    </message>
    <message>
        <source>OFFSET RANGE ERROR. HIJRI ADJUSTMENT CANNOT EXCEED +/- 2 DAYS!</source>
        <extracomment>A refused conversion: the stored correction is outside -2..+2 days.</extracomment>
        <translation>KESALAHAN: KOREKSI DI LUAR JANGKAUAN. KOREKSI TANGGAL HIJRIAH TIDAK BOLEH MELEBIHI +/- 2 HARI!</translation>
    </message>
    <message>
        <source>Umm al-Qura</source>
        <extracomment>Saudi Arabia&apos;s official calendar, a calculation method&apos;s name.</extracomment>
        <translation>Umm al-Qura</translation>
    </message>
    <message>
        <source>Tabular (civil)</source>
        <extracomment>The arithmetic (tabular) Islamic calendar, a calculation method&apos;s name.</extracomment>
        <translation>Tabular (urfi)</translation>
    </message>
    <message>
        <source>Calculated</source>
        <extracomment>The program&apos;s own calendar from the Moon&apos;s age, a calculation method&apos;s name.</extracomment>
        <translation>Perhitungan</translation>
    </message>
</context>
<context>
    <name>HijriTodayText</name>
    <message>
        <source>predicted</source>
        <extracomment>After a Hijri date: the day lies after the last announced month start, so the date is the calendar&apos;s prediction, not yet confirmed.</extracomment>
        <translation>perkiraan</translation>
    </message>
    <message>
        <source>since sunset</source>
        <translation>sejak magrib</translation>
    </message>
    <message>
        <source>since 19:30</source>
        <translation>sejak pukul 19.30</translation>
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
        <translation>Puasa: %1</translation>
    </message>
    <message>
        <source>A Sunnah fast.</source>
        <translation>Puasa sunah.</translation>
    </message>
</context>
<context>
    <name>HolyDays</name>
    <message>
        <source>New Year</source>
        <extracomment>Holy day: 1 Muharram, the Islamic New Year.</extracomment>
        <translation>Tahun Baru Islam</translation>
    </message>
    <message>
        <source>Islamic New Year. A new year in the Islamic &quot;Hijri&quot; Calendar.</source>
        <extracomment>1 Muharram. &quot;Hijri&quot; is the name of the Islamic calendar.</extracomment>
        <translation>Tahun Baru Islam. Awal tahun baru dalam kalender Islam &quot;Hijriah&quot;.</translation>
    </message>
    <message>
        <source>Ashura</source>
        <extracomment>Holy day: 10 Muharram (&apos;Ashura&apos;).</extracomment>
        <translation>Asyura</translation>
    </message>
    <message>
        <source>Ashura - (10th day) Fasting, the day Noah&apos;s ark came to rest. Also day Prophet Ibrahim was born and the Ka&apos;ba was built.</source>
        <extracomment>10 Muharram: a day of fasting; tradition says Noah&apos;s ark came to rest, Abraham was born and the Ka&apos;ba was built on it.</extracomment>
        <translation>Asyura - (hari kesepuluh) Puasa. Hari berlabuhnya bahtera Nabi Nuh, juga hari lahir Nabi Ibrahim dan dibangunnya Kakbah.</translation>
    </message>
    <message>
        <source>Milad-un-Nabi</source>
        <extracomment>Holy day: 12 Rabi&apos; al-Awwal, the Prophet&apos;s birthday (al-Mawlid an-Nabawi).</extracomment>
        <translation>Maulid Nabi</translation>
    </message>
    <message>
        <source>Milad-un-Nabi - Prophet Muhammad&apos;s Birthday (May Allah&apos;s peace and blessings be uphon him).</source>
        <extracomment>12 Rabi&apos; al-Awwal. Keep the blessing on the Prophet (in Arabic: صلى الله عليه وسلم); &quot;uphon&quot; is the English text&apos;s own spelling of &quot;upon&quot;.</extracomment>
        <translation>Maulid Nabi - Hari lahir Nabi Muhammad (shallallahu &apos;alaihi wa sallam).</translation>
    </message>
    <message>
        <source>Laylut-ul-Mir&apos;aj</source>
        <extracomment>Holy day: 27 Rajab, the Night Journey and Ascension (al-Isra&apos; wal-Mi&apos;raj).</extracomment>
        <translation>Isra Mikraj</translation>
    </message>
    <message>
        <source>Laylut-ul-Mir&apos;aj. Night of Ascension. Prophet&apos;s Journey from Makka to Jerusalem to heaven and back in the same night.</source>
        <extracomment>27 Rajab: the Prophet&apos;s night journey from Mecca to Jerusalem and his ascension.</extracomment>
        <translation>Isra Mikraj. Malam Mikraj. Perjalanan Nabi dari Mekah ke Yerusalem, naik ke langit, dan kembali dalam satu malam.</translation>
    </message>
    <message>
        <source>Ramadhan</source>
        <extracomment>Holy day: 1 Ramadhan, the first day of the fast (here the name of the day, not the month).
----------
The month of the obligatory fast (a row of the Sunnah fasting table, never shown as a fast).</extracomment>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Beginning of Ramadhan - First day of Fasting.</source>
        <extracomment>1 Ramadhan.</extracomment>
        <translation>Awal Ramadan - Hari pertama puasa.</translation>
    </message>
    <message>
        <source>Nazul Al-Qur&apos;an</source>
        <extracomment>Holy day: 17 Ramadhan, the descent of the Qur&apos;an (Nuzul al-Qur&apos;an).</extracomment>
        <translation>Nuzulul Quran</translation>
    </message>
    <message>
        <source>Ramadhan - Nazul Al-Qur&apos;an.</source>
        <extracomment>17 Ramadhan.</extracomment>
        <translation>Ramadan - Nuzulul Quran, peringatan turunnya Al-Qur&apos;an.</translation>
    </message>
    <message>
        <source>Laylat-ul-Qadr</source>
        <extracomment>Holy day: the Night of Power (Laylat al-Qadr), marked on 19..29 Ramadhan.</extracomment>
        <translation>Lailatul Qadar</translation>
    </message>
    <message>
        <source>Laylat-ul-Qadr (Night of Power). The Actual night is unknown, known to be within last ten days of Ramadhan).</source>
        <extracomment>19..29 Ramadhan. The English text has an unpaired closing parenthesis of its own.</extracomment>
        <translation>Lailatul Qadar (malam kemuliaan). Tanggal pastinya tidak diketahui; diyakini ada di sepuluh malam terakhir Ramadan.</translation>
    </message>
    <message>
        <source>Eid-ul-Fitr</source>
        <extracomment>Holy day: 1 Shawwal, the feast at the end of Ramadhan.
----------
1 Shawwal, on which fasting is forbidden.</extracomment>
        <translation>Idulfitri</translation>
    </message>
    <message>
        <source>Eid-ul-Fitr.</source>
        <extracomment>1 Shawwal.</extracomment>
        <translation>Hari Raya Idulfitri.</translation>
    </message>
    <message>
        <source>The Hajj</source>
        <extracomment>Holy day: 8..9 Dhu al-Hijjah, the pilgrimage to Mecca.</extracomment>
        <translation>Haji</translation>
    </message>
    <message>
        <source>The Hajj (Pilgrimage to Makka).</source>
        <extracomment>8..9 Dhu al-Hijjah.</extracomment>
        <translation>Ibadah haji ke Baitullah di Mekah.</translation>
    </message>
    <message>
        <source>Eid-ul-Adha</source>
        <extracomment>Holy day: 10 Dhu al-Hijjah, the feast of the sacrifice.</extracomment>
        <translation>Iduladha</translation>
    </message>
    <message>
        <source>Eid-ul-Adha.</source>
        <extracomment>10 Dhu al-Hijjah.</extracomment>
        <translation>Hari Raya Iduladha.</translation>
    </message>
    <message>
        <source>Eid-ul-Adha and the days of Tashriq</source>
        <extracomment>10..13 Dhu al-Hijjah, on which fasting is forbidden.</extracomment>
        <translation>Iduladha dan hari Tasyrik</translation>
    </message>
    <message>
        <source>The Day of Arafah</source>
        <extracomment>9 Dhu al-Hijjah, a Sunnah fast.</extracomment>
        <translation>Hari Arafah</translation>
    </message>
    <message>
        <source>Tasu&apos;a and Ashura</source>
        <extracomment>9 and 10 Muharram, a Sunnah fast.</extracomment>
        <translation>Tasua dan Asyura</translation>
    </message>
    <message>
        <source>The White Days</source>
        <extracomment>The 13th, 14th and 15th of every Hijri month (al-Ayyam al-Bid), a Sunnah fast.</extracomment>
        <translation>Ayyamul Bidh</translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>The weekly Sunnah fast on Mondays.</extracomment>
        <translation>Senin</translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>The weekly Sunnah fast on Thursdays.</extracomment>
        <translation>Kamis</translation>
    </message>
</context>
<context>
    <name>NewsTransport</name>
    <message>
        <source>Not sent: the proxy user name contains &quot;:&quot;, which HTTP cannot pass on</source>
        <translation>Tidak dikirim: nama pengguna proksi memuat &quot;:&quot;, yang tidak dapat diteruskan oleh HTTP</translation>
    </message>
</context>
<context>
    <name>Place</name>
    <message>
        <source>expected LAT,LON in decimal degrees, such as 21.4225,39.8262</source>
        <extracomment>What a place looks like; the digits are typed as they stand (Western, a dot for the decimals), so they stay so in a translation.</extracomment>
        <translation>format yang diharapkan: LAT,LON dalam derajat desimal, misalnya 21.4225,39.8262</translation>
    </message>
    <message>
        <source>no place given: %1</source>
        <extracomment>A place refused; %1 says what a place looks like.</extracomment>
        <translation>lokasi belum diisi: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a place: %2</source>
        <extracomment>A place refused: %1 is what was typed, %2 says what a place looks like.</extracomment>
        <translation>&apos;%1&apos; bukan lokasi yang valid: %2</translation>
    </message>
    <message>
        <source>latitude %1 is outside -90..90</source>
        <extracomment>A place refused: %1 is the latitude typed.</extracomment>
        <translation>lintang %1 berada di luar jangkauan -90..90</translation>
    </message>
    <message>
        <source>longitude %1 is outside -180..180</source>
        <extracomment>A place refused: %1 is the longitude typed.</extracomment>
        <translation>bujur %1 berada di luar jangkauan -180..180</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Tomorrow: %1 (%2)</source>
        <translation>Besok: %1 (%2)</translation>
    </message>
    <message>
        <source>Tomorrow: a Sunnah fast, %1 (%2)</source>
        <translation>Besok: puasa sunah %1 (%2)</translation>
    </message>
    <message>
        <source>Tomorrow: %1, and a Sunnah fast (%2)</source>
        <translation>Besok: %1 dan puasa sunah (%2)</translation>
    </message>
    <message>
        <source>Today: %1 (%2)</source>
        <translation>Hari ini: %1 (%2)</translation>
    </message>
    <message>
        <source>Today: a Sunnah fast, %1 (%2)</source>
        <translation>Hari ini: puasa sunah %1 (%2)</translation>
    </message>
    <message>
        <source>Today: %1, and a Sunnah fast (%2)</source>
        <translation>Hari ini: %1 dan puasa sunah (%2)</translation>
    </message>
    <message>
        <source>%1 — subject to the crescent being seen</source>
        <extracomment>After a reminder whose day depends on a month start nobody has announced.</extracomment>
        <translation>%1 — tergantung hasil rukyatul hilal</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to update the Registry!<byte value="xd"/>
<byte value="xd"/>
Please ensure you have sufficient privileges.</source>
        <extracomment>Under &quot;Cannot Enable Windows StartUp!&quot;: the start-up entry could not be written.</extracomment>
        <translation>Entri mulai otomatis tidak dapat diperbarui!<byte value="xd"/>
<byte value="xd"/>
Mohon pastikan Anda memiliki hak akses yang memadai.</translation>
    </message>
    <message>
        <source>Settings Not Saved!</source>
        <extracomment>The heading when the settings file is too large to be rewritten.</extracomment>
        <translation>Pengaturan Tidak Disimpan!</translation>
    </message>
    <message>
        <source>%1 holds more than %2 KiB. Only its beginning was read, and it is not overwritten, so that nothing beyond is lost.<byte value="xd"/>
<byte value="xd"/>
Your changes apply until the program ends. Shorten the file to save them.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the most it may hold in kibibytes.</extracomment>
        <translation>Berkas %1 berukuran lebih dari %2 KiB. Hanya bagian awalnya yang dibaca, dan berkas itu tidak ditimpa agar isi selebihnya tidak hilang.<byte value="xd"/>
<byte value="xd"/>
Perubahan Anda berlaku sampai program ditutup. Perpendek berkas itu untuk menyimpannya.</translation>
    </message>
    <message>
        <source>Cannot Enable Windows StartUp!</source>
        <translation>Tidak Dapat Mengaktifkan Mulai Otomatis saat Login!</translation>
    </message>
    <message>
        <source>Cannot Disable Windows StartUp!</source>
        <translation>Tidak Dapat Menonaktifkan Mulai Otomatis saat Login!</translation>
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
        <translation>%1 %2 H</translation>
    </message>
</context>
<context>
    <name>SightingQuestion</name>
    <message>
        <source>Was the new crescent seen tonight?</source>
        <translation>Apakah hilal terlihat malam ini?</translation>
    </message>
    <message>
        <source>Yes: tomorrow is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot;; %1 is the day it makes tomorrow, &quot;1 Ramadhan&quot;.</extracomment>
        <translation>Ya: besok %1</translation>
    </message>
    <message>
        <source>No: tomorrow is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot;; %1 is the day it makes tomorrow, &quot;30 Sha&apos;ban&quot;.</extracomment>
        <translation>Tidak: besok %1</translation>
    </message>
    <message>
        <source>Ask later</source>
        <extracomment>The third answer to &quot;Was the new crescent seen tonight?&quot;: ask again in a while.</extracomment>
        <translation>Tanya nanti</translation>
    </message>
    <message>
        <source>Your answer sets the first day of %1 in the calendar.</source>
        <extracomment>Under &quot;Was the new crescent seen tonight?&quot;; %1 is the month that begins tomorrow or the day after, &quot;Ramadhan 1447&quot;.</extracomment>
        <translation>Jawaban Anda menentukan awal %1 di kalender.</translation>
    </message>
    <message>
        <source>Yes: today is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot; given after midnight; %1 is the day it makes today, &quot;1 Ramadhan&quot;.</extracomment>
        <translation>Ya: hari ini %1</translation>
    </message>
    <message>
        <source>No: today is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot; given after midnight; %1 is the day it makes today, &quot;30 Sha&apos;ban&quot;.</extracomment>
        <translation>Tidak: hari ini %1</translation>
    </message>
</context>
<context>
    <name>TCalendarPrefsPage</name>
    <message>
        <source>Never</source>
        <translation>Tidak pernah</translation>
    </message>
    <message>
        <source>Before Ramadhan, Shawwal and Dhu Al-Hijjah</source>
        <translation>Sebelum Ramadan, Syawal, dan Zulhijah</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Setiap bulan</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <extracomment>A coordinate: the number of degrees (%1) and N, S, E or W (%2).</extracomment>
        <translation>%1° %2</translation>
    </message>
    <message>
        <source>Calculation &amp;method:</source>
        <translation>Metode &amp;perhitungan:</translation>
    </message>
    <message>
        <source>&amp;Ask on the evening of the 29th whether the new crescent was seen:</source>
        <translation>Pada petang tanggal 29, tanyakan &amp;apakah hilal terlihat:</translation>
    </message>
    <message>
        <source>&amp;Remind me of the holy days the evening before</source>
        <translation>&amp;Ingatkan hari besar Islam pada petang sebelumnya</translation>
    </message>
    <message>
        <source>Mark the Sunnah &amp;fasting days and remind me of them</source>
        <translation>&amp;Tandai hari puasa sunah dan ingatkan saya</translation>
    </message>
    <message>
        <source>&amp;Begin the Hijri day at sunset</source>
        <translation>&amp;Mulai hari Hijriah saat magrib</translation>
    </message>
    <message>
        <source>Where the sun sets:</source>
        <translation>Tempat matahari terbenam:</translation>
    </message>
    <message>
        <source>The time &amp;zone&apos;s place: %1, %2, %3</source>
        <extracomment>The place of the system&apos;s time zone: its name (%1), latitude (%2) and longitude (%3).</extracomment>
        <translation>&amp;Lokasi zona waktu: %1, %2, %3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>LU</translation>
    </message>
    <message>
        <source>S</source>
        <translation>LS</translation>
    </message>
    <message>
        <source>E</source>
        <translation>BT</translation>
    </message>
    <message>
        <source>W</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>The time &amp;zone&apos;s place: %1 has none (19:30 is used)</source>
        <extracomment>The system&apos;s time zone (%1) names no place: the day changes at 19:30.</extracomment>
        <translation>&amp;Lokasi zona waktu: tidak ada untuk %1 (dipakai pukul 19.30)</translation>
    </message>
    <message>
        <source>La&amp;titude, longitude:</source>
        <translation>Li&amp;ntang, bujur:</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>TEveningNotices</name>
    <message>
        <source>Click here to answer.</source>
        <translation>Klik di sini untuk menjawab.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>The heading of a reminder of a holy day or fasting day in a window of its own.</extracomment>
        <translation>Pengingat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TK9VZodirOdoendar</name>
    <message>
        <source>&lt;&lt; Prev</source>
        <extracomment>Pages back a month. Right to left the button stands at the right; the arrows (mirrored there by the text&apos;s direction) point outwards.</extracomment>
        <translation>&lt;&lt; Mundur</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <extracomment>Pages on a month.</extracomment>
        <translation>Maju &gt;&gt;</translation>
    </message>
    <message>
        <source>Gregorian (Christian) Date</source>
        <extracomment>Legend under the month grid, in the colour of the Gregorian day numbers.</extracomment>
        <translation>Tanggal Masehi</translation>
    </message>
    <message>
        <source>Hijri Date (small probability of 1-2 day error)</source>
        <extracomment>Legend under the month grid, in the colour of the Hijri day numbers.</extracomment>
        <translation>Tanggal Hijriah (kemungkinan kecil selisih 1-2 hari)</translation>
    </message>
    <message>
        <source>Function not supported. Date is pre 1800 C.E.!</source>
        <translation>Fungsi tidak didukung. Tanggal sebelum tahun 1800 M!</translation>
    </message>
    <message>
        <source>Function not supported. Date is post 9999 C.E.!</source>
        <translation>Fungsi tidak didukung. Tanggal sesudah tahun 9999 M!</translation>
    </message>
    <message>
        <source>Hijri Date (the calculated calendar is shown)</source>
        <extracomment>The legend&apos;s second line on a page whose months Umm al-Qura&apos;s tables do not cover (1300-1600 A.H.): the calculated calendar stands in for it.</extracomment>
        <translation>Tanggal Hijriah (menurut kalender perhitungan)</translation>
    </message>
    <message>
        <source>, a Sunnah fast: %1</source>
        <extracomment>Read out after a day&apos;s dates where the calendar marks the Sunnah fasting days; %1 names the fast (&quot;Monday&quot;, &quot;The White Days&quot;).</extracomment>
        <translation>, puasa sunah: %1</translation>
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
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Ba&amp;hasa</translation>
    </message>
    <message>
        <source>&amp;Digits</source>
        <translation>An&amp;gka</translation>
    </message>
    <message>
        <source>First day of the &amp;week</source>
        <translation>Hari pertama &amp;dalam seminggu</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language of the user&apos;s desktop.</extracomment>
        <translation>Ikuti sistem</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>Sesuai bahasa</translation>
    </message>
    <message>
        <source>Western (0-9)</source>
        <translation>Barat (0-9)</translation>
    </message>
    <message>
        <source>Arabic-Indic (%1-%2)</source>
        <extracomment>The digits ٠ ١ ٢ ٣ ٤ ٥ ٦ ٧ ٨ ٩ of Arabic.</extracomment>
        <translation>Arab-Indik (%1-%2)</translation>
    </message>
    <message>
        <source>Extended Arabic-Indic (%1-%2)</source>
        <extracomment>The digits ۰ ۱ ۲ ۳ ۴ ۵ ۶ ۷ ۸ ۹ of Persian and Urdu.</extracomment>
        <translation>Persia/Urdu (%1-%2)</translation>
    </message>
</context>
<context>
    <name>TMoonleafApplication</name>
    <message>
        <source>Unknown exception</source>
        <translation>Eksepsi tidak dikenal</translation>
    </message>
</context>
<context>
    <name>TfrmAboutDlg</name>
    <message>
        <source>&quot;In the Name of Allah, Most Gracious, Most Merciful&quot;</source>
        <translatorcomment>Indonesian Muslims write the basmala itself in Latin letters (KBBI: bismillahirrahmanirrahim), as the Arabic file gives it in Arabic; its rendered meaning in full does not fit the line in bold.</translatorcomment>
        <translation>&quot;Bismillahirrahmanirrahim&quot;</translation>
    </message>
    <message>
        <source>He it is who gave the sun its radiance and the moon its light, and set out the stations of the moon, so that you might know the count of the years and the reckoning of time. Allah created this only in truth; He makes the signs plain for people who understand.</source>
        <extracomment>The Qur&apos;an, Yunus 10:5, on the sun and the moon as the measure of time; a translation quotes the verse in the language&apos;s accepted rendering (Arabic: the verse itself).</extracomment>
        <translatorcomment>The Ministry of Religious Affairs (Kemenag) rendering of Yunus 10:5, lightly condensed so that it keeps to the five lines the box holds.</translatorcomment>
        <translation>Dialah yang menjadikan matahari bersinar dan bulan bercahaya serta menetapkan orbitnya agar kamu mengetahui bilangan tahun dan perhitungan (waktu). Allah tidak menciptakan itu kecuali dengan benar. Dia menjelaskan tanda-tanda-Nya kepada kaum yang mengetahui.</translation>
    </message>
    <message>
        <source>Al-Qur&apos;an, 010.005 (Yunus [Jonah])</source>
        <extracomment>Where the verse stands: sura 10 (Yunus, the prophet Jonah), verse 5.</extracomment>
        <translation>Al-Qur&apos;an, Surah Yunus [10]: 5</translation>
    </message>
    <message>
        <source>Moonleaf Islamic Calendar</source>
        <translation>Kalender Islam Moonleaf</translation>
    </message>
    <message>
        <source>Version 1.4 for the Linux desktop</source>
        <translation>Versi 1.4 untuk desktop Linux</translation>
    </message>
    <message>
        <source>Written by the Moonleaf developers</source>
        <translation>Moonleaf dibuat oleh para pengembangnya</translation>
    </message>
    <message>
        <source>Copyright (C) Orvanta. All rights reserved.</source>
        <extracomment>&quot;Orvanta&quot; is the publisher&apos;s name, kept as it is.</extracomment>
        <translation>Hak Cipta (C) Orvanta. Semua hak dilindungi.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Moonleaf Islamic Calendar  - Version 1.4</source>
        <extracomment>Title of the About box; two blanks before the hyphen, as the English has them.</extracomment>
        <translation>Kalender Islam Moonleaf  - Versi 1.4</translation>
    </message>
</context>
<context>
    <name>TfrmHijriSelectDlg</name>
    <message>
        <source>Select Hijri date</source>
        <translation>Pilih Tanggal Hijriah</translation>
    </message>
    <message>
        <source>View calendar for Hijri Date</source>
        <translation>Lihat kalender untuk tanggal Hijriah</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>&amp;Select Hijri Year and Month to view...</source>
        <translation>&amp;Pilih tahun dan bulan Hijriah...</translation>
    </message>
    <message>
        <source>The 1st of %1, %2 A.H. falls after the 31st December, 9999 C.E., the last day that the calendar can show.</source>
        <extracomment>%1 is a Hijri month&apos;s name, %2 a Hijri year.</extracomment>
        <translation>Tanggal 1 %1 %2 H jatuh sesudah 31 Desember 9999 M, hari terakhir yang dapat ditampilkan kalender.</translation>
    </message>
    <message>
        <source>Hijri Date Out of Range</source>
        <translation>Tanggal Hijriah di Luar Jangkauan</translation>
    </message>
    <message>
        <source>Hijri month</source>
        <extracomment>What a screen reader calls the list of Hijri months (it is not shown).</extracomment>
        <translation>Bulan Hijriah</translation>
    </message>
    <message>
        <source>Hijri year</source>
        <extracomment>What a screen reader calls the Hijri year field (it is not shown).</extracomment>
        <translation>Tahun Hijriah</translation>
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
        <translation>&amp;Lihat</translation>
    </message>
    <message>
        <source>To&amp;day</source>
        <translation>&amp;Hari Ini</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>O&amp;psi</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opsi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>Close Moonleaf    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>Tutup Moonleaf    </translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Alat</translation>
    </message>
    <message>
        <source>View Hijri Date    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>Lihat Tanggal Hijriah    </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferensi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ba&amp;ntuan</translation>
    </message>
    <message>
        <source>About Moonleaf    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>Tentang Moonleaf    </translation>
    </message>
    <message>
        <source>Orvanta Direct (News)</source>
        <extracomment>&quot;Orvanta Direct&quot; is the publisher&apos;s news service, kept as it is.</extracomment>
        <translation>Orvanta Direct (Berita)</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Tampilkan Kalender</translation>
    </message>
    <message>
        <source>View Hijri Date</source>
        <translation>Lihat Tanggal Hijriah</translation>
    </message>
    <message>
        <source>Exit Veruz Ididadoz</source>
        <extracomment>&quot;Veruz Ididadoz&quot; is the program&apos;s display name, kept as it is.</extracomment>
        <translation>Keluar dari Veruz Ididadoz</translation>
    </message>
    <message>
        <source>Moonleaf</source>
        <translation>Moonleaf</translation>
    </message>
    <message>
        <source>The Hijri calendar is running in the notification area. Double-click its icon to show the calendar, or right-click it for the menu.</source>
        <translation>Kalender Hijriah berjalan di area notifikasi. Klik dua kali ikonnya untuk menampilkan kalender, atau klik kanan untuk membuka menu.</translation>
    </message>
    <message>
        <source>A Software Error has occured!</source>
        <translation>Terjadi kesalahan perangkat lunak!</translation>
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
        <translation>Terjadi kesalahan perangkat lunak berikut: - <byte value="xd"/>
<byte value="xd"/>
&quot;%1&quot;<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Bila masalah ini terus terjadi, mohon laporkan.</translation>
    </message>
    <message>
        <source>The font named &quot;%1&quot; which Moonleaf requires is missing.</source>
        <extracomment>%1 is the name of a font family.</extracomment>
        <translation>Fon bernama &quot;%1&quot; yang diperlukan Moonleaf tidak ditemukan.</translation>
    </message>
    <message>
        <source>Please install this font, otherwise certain text may not appear correctly.</source>
        <translation>Mohon pasang fon ini; jika tidak, sebagian teks mungkin tidak tampil dengan benar.</translation>
    </message>
    <message>
        <source>Required Font Missing</source>
        <translation>Fon yang Diperlukan Tidak Ada</translation>
    </message>
    <message>
        <source>Windows Log off/Shutdown</source>
        <translation>Keluar Sesi/Matikan</translation>
    </message>
    <message>
        <source>Windows is trying to Shutdown Veruz Ididadoz, would you like to do so?</source>
        <extracomment>Asked when the desktop session ends; &quot;Veruz Ididadoz&quot; is the program&apos;s display name.</extracomment>
        <translation>Sistem hendak menutup Veruz Ididadoz. Apakah Anda setuju?</translation>
    </message>
    <message>
        <source>Month Starts</source>
        <extracomment>Options menu: the list of month starts the user&apos;s authority announced.</extracomment>
        <translation>Awal Bulan</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>What a screen reader calls the list of months beside the year (it is not shown).</extracomment>
        <translation>Bulan</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>What a screen reader calls the year field beside the month list (it is not shown).</extracomment>
        <translation>Tahun</translation>
    </message>
</context>
<context>
    <name>TfrmMonthStartsDlg</name>
    <message>
        <source>Month Starts</source>
        <translation>Awal Bulan</translation>
    </message>
    <message>
        <source>ANNOUNCED MONTH STARTS</source>
        <translation>AWAL BULAN YANG DIUMUMKAN</translation>
    </message>
    <message>
        <source>The first day of a Hijri month as it was announced. The months beside it give way by a day where they must; the others follow the calculation method and the correction.</source>
        <translation>Awal bulan Hijriah sebagaimana diumumkan. Bulan di sebelahnya bergeser sehari bila perlu; bulan lainnya mengikuti metode perhitungan dan koreksi.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Bulan</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Hari pertama</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>Hijri &amp;month:</source>
        <translation>&amp;Bulan Hijriah:</translation>
    </message>
    <message>
        <source>&amp;begins on:</source>
        <extracomment>The Gregorian date a Hijri month was announced to begin on.</extracomment>
        <translation>&amp;mulai tanggal:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <extracomment>Adds the month start in the editor, or changes the month&apos;s start where one is announced already.</extracomment>
        <translation>&amp;Tetapkan</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Hapus</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>T&amp;utup</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>Beside an announced start the calendar cannot use; %1 says why.</extracomment>
        <translation>tidak dipakai: %1</translation>
    </message>
    <message>
        <source>Hijri year</source>
        <extracomment>What a screen reader calls the year field beside the month list (it is not shown).</extracomment>
        <translation>Tahun Hijriah</translation>
    </message>
</context>
<context>
    <name>TfrmMorePrefsDlg</name>
    <message>
        <source>More Preferences</source>
        <translation>Preferensi Lainnya</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
</context>
<context>
    <name>TfrmMsgDlg</name>
    <message>
        <source> Warning!</source>
        <translation> Peringatan!</translation>
    </message>
    <message>
        <source> Error!</source>
        <translation> Kesalahan!</translation>
    </message>
    <message>
        <source> Information!</source>
        <translation> Informasi!</translation>
    </message>
    <message>
        <source> Confirmation!</source>
        <translation> Konfirmasi!</translation>
    </message>
    <message>
        <source>  Severe/Critical Error!</source>
        <extracomment>Title of a message box; two leading blanks, as the others have one.</extracomment>
        <translation>  Kesalahan Berat/Kritis!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Hentikan</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Coba Lagi</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Abaikan</translation>
    </message>
</context>
<context>
    <name>TfrmNews</name>
    <message>
        <source>Project News</source>
        <translation>Berita Proyek</translation>
    </message>
    <message>
        <source>Internet Sites</source>
        <translation>Situs Internet</translation>
    </message>
    <message>
        <source>Server Busy/Unavailable</source>
        <translation>Server Sibuk/Tidak Tersedia</translation>
    </message>
    <message>
        <source>Internet connection unavailable</source>
        <translation>Koneksi internet tidak tersedia</translation>
    </message>
    <message>
        <source>Orvanta Direct</source>
        <extracomment>Title of the news window: the publisher&apos;s news service, kept as it is.</extracomment>
        <translation>Orvanta Direct</translation>
    </message>
    <message>
        <source>Orvanta Direct - Latest Project and Software Updates News</source>
        <translation>Orvanta Direct - Berita Proyek dan Pembaruan Program</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Perbarui</translation>
    </message>
    <message>
        <source>In Future, &amp;Show News at startup, if connection found</source>
        <translation>&amp;Tampilkan berita saat mulai jika ada koneksi</translation>
    </message>
    <message>
        <source>Connecting to Orvanta Server</source>
        <extracomment>Status bar text while the news is fetched; &quot;Orvanta&quot; is the publisher&apos;s name.</extracomment>
        <translation>Menghubungkan ke server Orvanta</translation>
    </message>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the tree of news and sites (it is not shown).</extracomment>
        <translation>Berita</translation>
    </message>
</context>
<context>
    <name>TfrmPrefsDlg</name>
    <message>
        <source>No Correction</source>
        <translation>Tanpa Koreksi</translation>
    </message>
    <message>
        <source>-1 Day</source>
        <translation>-1 Hari</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <extracomment>A correction of the Hijri date in the list: &quot;-2 Days&quot;, &quot;+1 Days&quot;, &quot;+2 Days&quot;.</extracomment>
        <translation>%1 Hari</translation>
    </message>
    <message>
        <source>+%1 Days</source>
        <translation>+%1 Hari</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferensi</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>B&amp;awaan</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Lainnya...</translation>
    </message>
    <message>
        <source>SOFTWARE PREFERENCES</source>
        <translation>PREFERENSI PROGRAM</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>Opsi &amp;Umum</translation>
    </message>
    <message>
        <source>Colour &amp;Scheme</source>
        <translation>&amp;Skema Warna</translation>
    </message>
    <message>
        <source>&amp;Hijri Date Correction</source>
        <translation>&amp;Koreksi Tanggal Hijriah</translation>
    </message>
    <message>
        <source>Due to possibility of 1-2 day error, Hijri-date<byte value="xd"/>
may be adjusted to match local time.</source>
        <translation>Karena bisa selisih 1-2 hari, tanggal Hijriah<byte value="xd"/>
dapat disesuaikan dengan waktu lokal.</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <extracomment>Start the program when the user logs in (&quot;Windows&quot; is the English text&apos;s own word).</extracomment>
        <translation>Jalankan saat login</translation>
    </message>
    <message>
        <source>News on startup (if connected)</source>
        <translation>Berita saat mulai (jika terhubung)</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Hijau</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Emas</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Biru toska</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Biru</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Ungu</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Perak</translation>
    </message>
</context>
<context>
    <name>TfrmWaitDlg</name>
    <message>
        <source>Calculating Date</source>
        <translation>Menghitung Tanggal</translation>
    </message>
    <message>
        <source>Calculating, please wait...</source>
        <translation>Sedang menghitung...</translation>
    </message>
</context>
<context>
    <name>moonleaf-date</name>
    <message>
        <source>Su</source>
        <extracomment>Column heading of the month page (--month): Sunday, two characters wide.</extracomment>
        <translation>Mg</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Sn</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Sl</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Rb</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Jm</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sb</translation>
    </message>
    <message>
        <source>%1 covers %2..%3 A.H.: the calculated calendar is shown</source>
        <extracomment>%1 is a calculation method&apos;s name (&quot;Umm al-Qura&quot;), %2 and %3 Hijri years.</extracomment>
        <translation>%1 mencakup tahun %2..%3 H: yang ditampilkan adalah kalender perhitungan</translation>
    </message>
    <message>
        <source>From %1 on, the Hijri days are predictions.</source>
        <extracomment>%1 is a date written YYYY-MM-DD.</extracomment>
        <translation>Mulai %1, hari-hari Hijriah merupakan perkiraan.</translation>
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
        <translation>Penggunaan: moonleaf-date [OPTIONS] [--format FORMAT | --json] [DATE | --hijri DATE]
            moonleaf-date [OPTIONS] [--format FORMAT | --json] [--at &quot;YYYY-MM-DD HH:MM&quot;]
                          [--from-sunset] [--place LAT,LON]
            moonleaf-date [OPTIONS] [--json] --month YYYY-MM
            moonleaf-date [OPTIONS] [--json] [--fasting] --events YEAR
            moonleaf-date [OPTIONS] [--fasting] --ics YEAR [-o FILE]

Menampilkan tanggal Hijriah dan Masehi hari ini seperti ikon Moonleaf di area
notifikasi, atau mengonversi sebuah tanggal, dengan metode perhitungan, koreksi
Hijriah, dan awal bulan yang diumumkan dari pengaturan Moonleaf.

  DATE               tanggal Masehi YYYY-MM-DD (1800..9999) yang dikonversi ke Hijriah
  --hijri DATE       tanggal Hijriah YYYY-MM-DD (1215..6060 H) yang dikonversi ke Masehi
  --month YYYY-MM    satu bulan Masehi sebagai halaman per minggu, dengan hari
                     Hijriah di bawah setiap hari
  --events YEAR      hari besar Islam tahun Hijriah YEAR beserta tanggal Masehinya
  --ics YEAR         sama, sebagai berkas iCalendar, masing-masing satu acara
                     sehari penuh
  --fasting          dengan --events dan --ics: juga hari-hari puasa sunah
  -o, --output FILE  tulis berkas iCalendar ke FILE, bukan ke keluaran standar
  --at MOMENT        hari ini menurut saat &quot;YYYY-MM-DD HH:MM&quot; waktu setempat
  --from-sunset      hari Hijriah dimulai saat matahari terbenam (jika tidak, sesuai
                     pengaturan)
  --place LAT,LON    lokasi matahari terbenam dalam derajat desimal, misalnya
                     21.4225,39.8262 (jika tidak, lokasi yang tersimpan, atau lokasi
                     zona waktu)

Opsi:
  --method METHOD    calculated, umm-al-qura atau civil, menggantikan metode tersimpan
  --offset N         koreksi tanggal Hijriah N hari (-2..2), menggantikan koreksi
                     tersimpan
  --format FORMAT    cetak menurut FORMAT, dengan isian:
                       %d hari Hijriah    %m bulan Hijriah   %B nama bulan Hijriah
                       %Y tahun Hijriah   %H tanggal Hijriah
                       %h tanggal Hijriah YYYY-MM-DD
                       %G tanggal Masehi  %g tanggal Masehi YYYY-MM-DD
                       %e nama hari besar %E keterangan hari besar
                       %o koreksi         %n baris baru      %% tanda persen
  --json             cetak satu objek JSON (dengan &quot;text&quot;, &quot;tooltip&quot;, &quot;class&quot;,
                     &quot;method&quot;, dan &quot;approximate&quot;)
  -h, --help         tampilkan bantuan ini
  --version          tampilkan versi

Status keluar: 0 jika berhasil, 2 jika masukan salah atau berkas tidak dapat ditulis.
</translation>
    </message>
</context>
</TS>
