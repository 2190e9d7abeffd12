<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnnouncedStarts</name>
    <message>
        <source>Month Start Not Recorded</source>
        <extracomment>The heading when a month start (typed, or an answer to the sighting question) cannot stand; the reason follows.</extracomment>
        <translation>Début de mois non enregistré</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Veruz Ididadoz is already running!<byte value="xd"/>
- Check your Task-Bar Icon</source>
        <extracomment>Shown by a second copy of the program; &quot;Veruz Ididadoz&quot; is the program&apos;s display name, kept as it is.</extracomment>
        <translation>Veruz Ididadoz est déjà en cours d&apos;exécution !<byte value="xd"/>
- Vérifiez son icône dans la barre des tâches</translation>
    </message>
</context>
<context>
    <name>DateTexts</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Muharram</source>
        <extracomment>First month of the Hijri (Islamic) calendar.</extracomment>
        <translation>mouharram</translation>
    </message>
    <message>
        <source>Safar</source>
        <extracomment>Second Hijri month.</extracomment>
        <translation>safar</translation>
    </message>
    <message>
        <source>Rabi&apos; Al-Awwal</source>
        <extracomment>Third Hijri month (Rabi&apos; al-Awwal).</extracomment>
        <translation>rabia al awal</translation>
    </message>
    <message>
        <source>Rabi&apos; Al-Thani</source>
        <extracomment>Fourth Hijri month (Rabi&apos; al-Akhir, also called Rabi&apos; al-Thani).</extracomment>
        <translation>rabia ath-thani</translation>
    </message>
    <message>
        <source>Jumada Al-Awwal</source>
        <extracomment>Fifth Hijri month (Jumada al-Ula).</extracomment>
        <translation>joumada al oula</translation>
    </message>
    <message>
        <source>Jumada Al-Thani</source>
        <extracomment>Sixth Hijri month (Jumada al-Akhirah, also called Jumada al-Thani).</extracomment>
        <translation>joumada ath-thania</translation>
    </message>
    <message>
        <source>Rajab</source>
        <extracomment>Seventh Hijri month.</extracomment>
        <translation>rajab</translation>
    </message>
    <message>
        <source>Sha&apos;ban</source>
        <extracomment>Eighth Hijri month.</extracomment>
        <translation>chaabane</translation>
    </message>
    <message>
        <source>Ramadhan</source>
        <extracomment>Ninth Hijri month, the month of fasting.</extracomment>
        <translation>ramadan</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <extracomment>Tenth Hijri month.</extracomment>
        <translation>chawwal</translation>
    </message>
    <message>
        <source>Dhu Al-Qi&apos;da</source>
        <extracomment>Eleventh Hijri month (Dhu al-Qa&apos;dah).</extracomment>
        <translation>dhou al qi`da</translation>
    </message>
    <message>
        <source>Dhu Al-Hijjah</source>
        <extracomment>Twelfth Hijri month, the month of the pilgrimage.</extracomment>
        <translation>dhou al-hijja</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sun</source>
        <extracomment>Column heading of the month grid (50 pixels wide): Sunday.</extracomment>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <extracomment>Column heading of the month grid: Monday.</extracomment>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <extracomment>Column heading of the month grid: Tuesday.</extracomment>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <extracomment>Column heading of the month grid: Wednesday.</extracomment>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thur</source>
        <extracomment>Column heading of the month grid: Thursday (four letters in English).</extracomment>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <extracomment>Column heading of the month grid: Friday.</extracomment>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <extracomment>Column heading of the month grid: Saturday.</extracomment>
        <translation>sam.</translation>
    </message>
    <message>
        <source>%1 %2, %3 A.H.</source>
        <comment>Hijri date: day, month, year of the Hijra; Arabic writes the year marker as هـ</comment>
        <translation>%1 %2 %3 H</translation>
    </message>
    <message>
        <source>%1 %2, %3 B.H.</source>
        <comment>Hijri date of a year before the Hijra</comment>
        <translation>%1 %2 %3 av. l&apos;Hégire</translation>
    </message>
    <message>
        <source>%1 %2, %3 C.E.</source>
        <comment>Gregorian date: day, month, year of the common era; Arabic writes the marker as م</comment>
        <translation>%1 %2 %3 apr. J.-C.</translation>
    </message>
    <message>
        <source>%1 %2, %3 B.C.</source>
        <comment>Gregorian date before the common era</comment>
        <translation>%1 %2 %3 av. J.-C.</translation>
    </message>
    <message>
        <source>%1st</source>
        <comment>the 1st day of a month (French: 1er)</comment>
        <translation>%1er</translation>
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
            <numerusform>Date hégirienne corrigée de %n jour</numerusform>
            <numerusform>Date hégirienne corrigée de %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>** Today is %1</source>
        <extracomment>Last line of the tray tip on a holy day; %1 is the holy day&apos;s name.</extracomment>
        <translation>** Aujourd&apos;hui : %1</translation>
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
        <translation>%1 est hors des limites du calendrier</translation>
    </message>
    <message>
        <source>%1 begins on %2 by the %3 method: an announced first day may differ from it by at most %4 days, not %5</source>
        <extracomment>Why a month start is refused: %1 a Hijri month and year, %2 its first day (YYYY-MM-DD) by the method %3, %4 the most days an announcement may move it, %5 the days it would.</extracomment>
        <translation>%1 commence le %2 selon la méthode « %3 » : un premier jour annoncé peut s&apos;en écarter de %4 jours au plus, et non de %5</translation>
    </message>
    <message>
        <source>with %1 beginning on %2 and %3 on %4, %1 would have %5 days; a month has 29 or 30</source>
        <extracomment>Why a month start is refused: with %1 beginning on %2 and %3 on %4, %1 would have %5 days.</extracomment>
        <translation>si %1 commence le %2 et %3 le %4, %1 aurait %5 jours ; un mois en compte 29 ou 30</translation>
    </message>
    <message>
        <source>with %1 beginning on %2 and %3 on %4, the %5 months from %1 would have %6 days; they have %7 to %8</source>
        <extracomment>Why a month start is refused: %5 months from %1 would have %6 days; they have %7 to %8.</extracomment>
        <translation>si %1 commence le %2 et %3 le %4, les %5 mois à partir de %1 auraient %6 jours ; ils en comptent de %7 à %8</translation>
    </message>
    <message>
        <source>INPUT RANGE ERROR!</source>
        <extracomment>A refused conversion: the date would leave the years 1..9999.</extracomment>
        <translation>ERREUR : DATE HORS LIMITES !</translation>
    </message>
    <message>
        <source>OFFSET RANGE ERROR. HIJRI ADJUSTMENT CANNOT EXCEED +/- 2 DAYS!</source>
        <extracomment>A refused conversion: the stored correction is outside -2..+2 days.</extracomment>
        <translation>ERREUR : CORRECTION HORS LIMITES. LA CORRECTION DE LA DATE HÉGIRIENNE NE PEUT PAS DÉPASSER +/- 2 JOURS !</translation>
    </message>
    <message>
        <source>Umm al-Qura</source>
        <extracomment>Saudi Arabia&apos;s official calendar, a calculation method&apos;s name.</extracomment>
        <translation>Umm al-Qura</translation>
    </message>
    <message>
        <source>Tabular (civil)</source>
        <extracomment>The arithmetic (tabular) Islamic calendar, a calculation method&apos;s name.</extracomment>
        <translation>Tabulaire (civil)</translation>
    </message>
    <message>
        <source>Calculated</source>
        <extracomment>The program&apos;s own calendar from the Moon&apos;s age, a calculation method&apos;s name.</extracomment>
        <translation>Calculé</translation>
    </message>
</context>
<context>
    <name>HijriTodayText</name>
    <message>
        <source>predicted</source>
        <extracomment>After a Hijri date: the day lies after the last announced month start, so the date is the calendar&apos;s prediction, not yet confirmed.</extracomment>
        <translation>prévision</translation>
    </message>
    <message>
        <source>since sunset</source>
        <translation>depuis le coucher du soleil</translation>
    </message>
    <message>
        <source>since 19:30</source>
        <translation>depuis 19 h 30</translation>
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
        <translation>Jeûne : %1</translation>
    </message>
    <message>
        <source>A Sunnah fast.</source>
        <translation>Jeûne surérogatoire (sunna).</translation>
    </message>
</context>
<context>
    <name>HolyDays</name>
    <message>
        <source>New Year</source>
        <extracomment>Holy day: 1 Muharram, the Islamic New Year.</extracomment>
        <translation>Nouvel An hégirien</translation>
    </message>
    <message>
        <source>Islamic New Year. A new year in the Islamic &quot;Hijri&quot; Calendar.</source>
        <extracomment>1 Muharram. &quot;Hijri&quot; is the name of the Islamic calendar.</extracomment>
        <translation>Nouvel An islamique. Début d&apos;une nouvelle année du calendrier islamique « hégirien ».</translation>
    </message>
    <message>
        <source>Ashura</source>
        <extracomment>Holy day: 10 Muharram (&apos;Ashura&apos;).</extracomment>
        <translation>Achoura</translation>
    </message>
    <message>
        <source>Ashura - (10th day) Fasting, the day Noah&apos;s ark came to rest. Also day Prophet Ibrahim was born and the Ka&apos;ba was built.</source>
        <extracomment>10 Muharram: a day of fasting; tradition says Noah&apos;s ark came to rest, Abraham was born and the Ka&apos;ba was built on it.</extracomment>
        <translation>Achoura - (10e jour) Jeûne ; jour où l&apos;arche de Noé s&apos;est posée, où naquit le prophète Ibrahim et où fut bâtie la Kaaba.</translation>
    </message>
    <message>
        <source>Milad-un-Nabi</source>
        <extracomment>Holy day: 12 Rabi&apos; al-Awwal, the Prophet&apos;s birthday (al-Mawlid an-Nabawi).</extracomment>
        <translation>Mawlid an-Nabi</translation>
    </message>
    <message>
        <source>Milad-un-Nabi - Prophet Muhammad&apos;s Birthday (May Allah&apos;s peace and blessings be uphon him).</source>
        <extracomment>12 Rabi&apos; al-Awwal. Keep the blessing on the Prophet (in Arabic: صلى الله عليه وسلم); &quot;uphon&quot; is the English text&apos;s own spelling of &quot;upon&quot;.</extracomment>
        <translation>Mawlid an-Nabi - Naissance du Prophète Muhammad (paix et bénédictions d&apos;Allah sur lui).</translation>
    </message>
    <message>
        <source>Laylut-ul-Mir&apos;aj</source>
        <extracomment>Holy day: 27 Rajab, the Night Journey and Ascension (al-Isra&apos; wal-Mi&apos;raj).</extracomment>
        <translation>Isra et Mi&apos;raj</translation>
    </message>
    <message>
        <source>Laylut-ul-Mir&apos;aj. Night of Ascension. Prophet&apos;s Journey from Makka to Jerusalem to heaven and back in the same night.</source>
        <extracomment>27 Rajab: the Prophet&apos;s night journey from Mecca to Jerusalem and his ascension.</extracomment>
        <translation>Isra et Mi&apos;raj. Nuit de l&apos;Ascension. Voyage du Prophète de La Mecque à Jérusalem, puis aux cieux, et retour en une seule nuit.</translation>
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
        <translation>Début du ramadan - Premier jour du jeûne.</translation>
    </message>
    <message>
        <source>Nazul Al-Qur&apos;an</source>
        <extracomment>Holy day: 17 Ramadhan, the descent of the Qur&apos;an (Nuzul al-Qur&apos;an).</extracomment>
        <translation>Nuzul al-Qur&apos;an</translation>
    </message>
    <message>
        <source>Ramadhan - Nazul Al-Qur&apos;an.</source>
        <extracomment>17 Ramadhan.</extracomment>
        <translation>Ramadan - Nuzul al-Qur&apos;an, la descente du Coran.</translation>
    </message>
    <message>
        <source>Laylat-ul-Qadr</source>
        <extracomment>Holy day: the Night of Power (Laylat al-Qadr), marked on 19..29 Ramadhan.</extracomment>
        <translation>Laylat al-Qadr</translation>
    </message>
    <message>
        <source>Laylat-ul-Qadr (Night of Power). The Actual night is unknown, known to be within last ten days of Ramadhan).</source>
        <extracomment>19..29 Ramadhan. The English text has an unpaired closing parenthesis of its own.</extracomment>
        <translation>Laylat al-Qadr (la Nuit du Destin). La date exacte est inconnue ; on sait qu&apos;elle se situe dans les dix dernières nuits du ramadan.</translation>
    </message>
    <message>
        <source>Eid-ul-Fitr</source>
        <extracomment>Holy day: 1 Shawwal, the feast at the end of Ramadhan.
----------
1 Shawwal, on which fasting is forbidden.</extracomment>
        <translation>Aïd al-Fitr</translation>
    </message>
    <message>
        <source>Eid-ul-Fitr.</source>
        <extracomment>1 Shawwal.</extracomment>
        <translation>Aïd al-Fitr, la fête de la rupture du jeûne.</translation>
    </message>
    <message>
        <source>The Hajj</source>
        <extracomment>Holy day: 8..9 Dhu al-Hijjah, the pilgrimage to Mecca.</extracomment>
        <translation>Hajj</translation>
    </message>
    <message>
        <source>The Hajj (Pilgrimage to Makka).</source>
        <extracomment>8..9 Dhu al-Hijjah.</extracomment>
        <translation>Le Hajj (pèlerinage à La Mecque).</translation>
    </message>
    <message>
        <source>Eid-ul-Adha</source>
        <extracomment>Holy day: 10 Dhu al-Hijjah, the feast of the sacrifice.</extracomment>
        <translation>Aïd al-Adha</translation>
    </message>
    <message>
        <source>Eid-ul-Adha.</source>
        <extracomment>10 Dhu al-Hijjah.</extracomment>
        <translation>Aïd al-Adha, la fête du Sacrifice.</translation>
    </message>
    <message>
        <source>Eid-ul-Adha and the days of Tashriq</source>
        <extracomment>10..13 Dhu al-Hijjah, on which fasting is forbidden.</extracomment>
        <translation>Aïd al-Adha et les jours de Tachriq</translation>
    </message>
    <message>
        <source>The Day of Arafah</source>
        <extracomment>9 Dhu al-Hijjah, a Sunnah fast.</extracomment>
        <translation>le jour d&apos;Arafat</translation>
    </message>
    <message>
        <source>Tasu&apos;a and Ashura</source>
        <extracomment>9 and 10 Muharram, a Sunnah fast.</extracomment>
        <translation>Tassou&apos;a et Achoura</translation>
    </message>
    <message>
        <source>The White Days</source>
        <extracomment>The 13th, 14th and 15th of every Hijri month (al-Ayyam al-Bid), a Sunnah fast.</extracomment>
        <translation>les jours blancs</translation>
    </message>
    <message>
        <source>Monday</source>
        <extracomment>The weekly Sunnah fast on Mondays.</extracomment>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <extracomment>The weekly Sunnah fast on Thursdays.</extracomment>
        <translation>jeudi</translation>
    </message>
</context>
<context>
    <name>NewsTransport</name>
    <message>
        <source>Not sent: the proxy user name contains &quot;:&quot;, which HTTP cannot pass on</source>
        <translation>Non envoyé : le nom d&apos;utilisateur du proxy contient « : », que HTTP ne peut pas transmettre</translation>
    </message>
</context>
<context>
    <name>Place</name>
    <message>
        <source>expected LAT,LON in decimal degrees, such as 21.4225,39.8262</source>
        <extracomment>What a place looks like; the digits are typed as they stand (Western, a dot for the decimals), so they stay so in a translation.</extracomment>
        <translation>format attendu : LAT,LON en degrés décimaux, par exemple 21.4225,39.8262</translation>
    </message>
    <message>
        <source>no place given: %1</source>
        <extracomment>A place refused; %1 says what a place looks like.</extracomment>
        <translation>aucun lieu indiqué : %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a place: %2</source>
        <extracomment>A place refused: %1 is what was typed, %2 says what a place looks like.</extracomment>
        <translation>« %1 » n&apos;est pas un lieu valide : %2</translation>
    </message>
    <message>
        <source>latitude %1 is outside -90..90</source>
        <extracomment>A place refused: %1 is the latitude typed.</extracomment>
        <translation>la latitude %1 est hors de l&apos;intervalle -90..90</translation>
    </message>
    <message>
        <source>longitude %1 is outside -180..180</source>
        <extracomment>A place refused: %1 is the longitude typed.</extracomment>
        <translation>la longitude %1 est hors de l&apos;intervalle -180..180</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Tomorrow: %1 (%2)</source>
        <translation>Demain : %1 (%2)</translation>
    </message>
    <message>
        <source>Tomorrow: a Sunnah fast, %1 (%2)</source>
        <translation>Demain : jeûne surérogatoire, %1 (%2)</translation>
    </message>
    <message>
        <source>Tomorrow: %1, and a Sunnah fast (%2)</source>
        <translation>Demain : %1, et jeûne surérogatoire (%2)</translation>
    </message>
    <message>
        <source>Today: %1 (%2)</source>
        <translation>Aujourd&apos;hui : %1 (%2)</translation>
    </message>
    <message>
        <source>Today: a Sunnah fast, %1 (%2)</source>
        <translation>Aujourd&apos;hui : jeûne surérogatoire, %1 (%2)</translation>
    </message>
    <message>
        <source>Today: %1, and a Sunnah fast (%2)</source>
        <translation>Aujourd&apos;hui : %1, et jeûne surérogatoire (%2)</translation>
    </message>
    <message>
        <source>%1 — subject to the crescent being seen</source>
        <extracomment>After a reminder whose day depends on a month start nobody has announced.</extracomment>
        <translation>%1 — sous réserve de l&apos;observation du croissant</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to update the Registry!<byte value="xd"/>
<byte value="xd"/>
Please ensure you have sufficient privileges.</source>
        <extracomment>Under &quot;Cannot Enable Windows StartUp!&quot;: the start-up entry could not be written.</extracomment>
        <translation>Impossible de mettre à jour l&apos;entrée de démarrage automatique !<byte value="xd"/>
<byte value="xd"/>
Vérifiez que vous disposez des droits suffisants.</translation>
    </message>
    <message>
        <source>Settings Not Saved!</source>
        <extracomment>The heading when the settings file is too large to be rewritten.</extracomment>
        <translation>Paramètres non enregistrés !</translation>
    </message>
    <message>
        <source>%1 holds more than %2 KiB. Only its beginning was read, and it is not overwritten, so that nothing beyond is lost.<byte value="xd"/>
<byte value="xd"/>
Your changes apply until the program ends. Shorten the file to save them.</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the most it may hold in kibibytes.</extracomment>
        <translation>Le fichier %1 dépasse %2 Kio. Seul son début a été lu, et il n&apos;est pas écrasé, afin que rien de ce qui suit ne soit perdu.<byte value="xd"/>
<byte value="xd"/>
Vos modifications restent en vigueur jusqu&apos;à la fermeture du programme. Raccourcissez le fichier pour pouvoir les enregistrer.</translation>
    </message>
    <message>
        <source>Cannot Enable Windows StartUp!</source>
        <translation>Impossible d&apos;activer le lancement à l&apos;ouverture de session !</translation>
    </message>
    <message>
        <source>Cannot Disable Windows StartUp!</source>
        <translation>Impossible de désactiver le lancement à l&apos;ouverture de session !</translation>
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
        <translation>Le nouveau croissant a-t-il été vu ce soir ?</translation>
    </message>
    <message>
        <source>Yes: tomorrow is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot;; %1 is the day it makes tomorrow, &quot;1 Ramadhan&quot;.</extracomment>
        <translation>Oui : demain sera le %1</translation>
    </message>
    <message>
        <source>No: tomorrow is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot;; %1 is the day it makes tomorrow, &quot;30 Sha&apos;ban&quot;.</extracomment>
        <translation>Non : demain sera le %1</translation>
    </message>
    <message>
        <source>Ask later</source>
        <extracomment>The third answer to &quot;Was the new crescent seen tonight?&quot;: ask again in a while.</extracomment>
        <translation>Demander plus tard</translation>
    </message>
    <message>
        <source>Your answer sets the first day of %1 in the calendar.</source>
        <extracomment>Under &quot;Was the new crescent seen tonight?&quot;; %1 is the month that begins tomorrow or the day after, &quot;Ramadhan 1447&quot;.</extracomment>
        <translation>Votre réponse fixe le premier jour de %1 dans le calendrier.</translation>
    </message>
    <message>
        <source>Yes: today is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot; given after midnight; %1 is the day it makes today, &quot;1 Ramadhan&quot;.</extracomment>
        <translation>Oui : nous sommes le %1</translation>
    </message>
    <message>
        <source>No: today is %1</source>
        <extracomment>An answer to &quot;Was the new crescent seen tonight?&quot; given after midnight; %1 is the day it makes today, &quot;30 Sha&apos;ban&quot;.</extracomment>
        <translation>Non : nous sommes le %1</translation>
    </message>
</context>
<context>
    <name>TCalendarPrefsPage</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Before Ramadhan, Shawwal and Dhu Al-Hijjah</source>
        <translation>Avant ramadan, chawwal et dhou al-hijja</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>%1° %2</source>
        <extracomment>A coordinate: the number of degrees (%1) and N, S, E or W (%2).</extracomment>
        <translation>%1° %2</translation>
    </message>
    <message>
        <source>Calculation &amp;method:</source>
        <translation>Méthode &amp;de calcul :</translation>
    </message>
    <message>
        <source>&amp;Ask on the evening of the 29th whether the new crescent was seen:</source>
        <translation>Demander le &amp;soir du 29 si le nouveau croissant a été vu :</translation>
    </message>
    <message>
        <source>&amp;Remind me of the holy days the evening before</source>
        <translation>&amp;Me rappeler les fêtes religieuses la veille au soir</translation>
    </message>
    <message>
        <source>Mark the Sunnah &amp;fasting days and remind me of them</source>
        <translation>Marquer &amp;les jours de jeûne surérogatoire et me les rappeler</translation>
    </message>
    <message>
        <source>&amp;Begin the Hijri day at sunset</source>
        <translation>&amp;Commencer le jour hégirien au coucher du soleil</translation>
    </message>
    <message>
        <source>Where the sun sets:</source>
        <translation>Lieu du coucher du soleil :</translation>
    </message>
    <message>
        <source>The time &amp;zone&apos;s place: %1, %2, %3</source>
        <extracomment>The place of the system&apos;s time zone: its name (%1), latitude (%2) and longitude (%3).</extracomment>
        <translation>Lieu du &amp;fuseau horaire : %1, %2, %3</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>The time &amp;zone&apos;s place: %1 has none (19:30 is used)</source>
        <extracomment>The system&apos;s time zone (%1) names no place: the day changes at 19:30.</extracomment>
        <translation>Lieu du &amp;fuseau horaire : aucun pour %1 (19 h 30 par défaut)</translation>
    </message>
    <message>
        <source>La&amp;titude, longitude:</source>
        <translation>La&amp;titude, longitude :</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>TEveningNotices</name>
    <message>
        <source>Click here to answer.</source>
        <translation>Cliquez ici pour répondre.</translation>
    </message>
    <message>
        <source>Reminder</source>
        <extracomment>The heading of a reminder of a holy day or fasting day in a window of its own.</extracomment>
        <translation>Rappel</translation>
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
        <translation>&lt;&lt; Préc.</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <extracomment>Pages on a month.</extracomment>
        <translation>Suiv. &gt;&gt;</translation>
    </message>
    <message>
        <source>Gregorian (Christian) Date</source>
        <extracomment>Legend under the month grid, in the colour of the Gregorian day numbers.</extracomment>
        <translation>Date grégorienne (chrétienne)</translation>
    </message>
    <message>
        <source>Hijri Date (small probability of 1-2 day error)</source>
        <extracomment>Legend under the month grid, in the colour of the Hijri day numbers.</extracomment>
        <translation>Date hégirienne (faible risque d&apos;erreur d&apos;un ou deux jours)</translation>
    </message>
    <message>
        <source>Function not supported. Date is pre 1800 C.E.!</source>
        <translation>Fonction non prise en charge : date antérieure à 1800 apr. J.-C. !</translation>
    </message>
    <message>
        <source>Function not supported. Date is post 9999 C.E.!</source>
        <translation>Fonction non prise en charge : date postérieure à 9999 apr. J.-C. !</translation>
    </message>
    <message>
        <source>Hijri Date (the calculated calendar is shown)</source>
        <extracomment>The legend&apos;s second line on a page whose months Umm al-Qura&apos;s tables do not cover (1300-1600 A.H.): the calculated calendar stands in for it.</extracomment>
        <translation>Date hégirienne (calendrier calculé affiché)</translation>
    </message>
    <message>
        <source>, a Sunnah fast: %1</source>
        <extracomment>Read out after a day&apos;s dates where the calendar marks the Sunnah fasting days; %1 names the fast (&quot;Monday&quot;, &quot;The White Days&quot;).</extracomment>
        <translation>, jeûne surérogatoire : %1</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>&amp;Digits</source>
        <translation>C&amp;hiffres</translation>
    </message>
    <message>
        <source>First day of the &amp;week</source>
        <translation>&amp;Premier jour de la semaine</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language of the user&apos;s desktop.</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>As the language has it</source>
        <translation>Selon la langue</translation>
    </message>
    <message>
        <source>Western (0-9)</source>
        <translation>Occidentaux (0-9)</translation>
    </message>
    <message>
        <source>Arabic-Indic (%1-%2)</source>
        <extracomment>The digits ٠ ١ ٢ ٣ ٤ ٥ ٦ ٧ ٨ ٩ of Arabic.</extracomment>
        <translation>Arabes orientaux (%1-%2)</translation>
    </message>
    <message>
        <source>Extended Arabic-Indic (%1-%2)</source>
        <extracomment>The digits ۰ ۱ ۲ ۳ ۴ ۵ ۶ ۷ ۸ ۹ of Persian and Urdu.</extracomment>
        <translation>Persans et ourdous (%1-%2)</translation>
    </message>
</context>
<context>
    <name>TMoonleafApplication</name>
    <message>
        <source>Unknown exception</source>
        <translation>Exception inconnue</translation>
    </message>
</context>
<context>
    <name>TfrmAboutDlg</name>
    <message>
        <source>&quot;In the Name of Allah, Most Gracious, Most Merciful&quot;</source>
        <translation>« Au nom d&apos;Allah, le Clément, le Miséricordieux »</translation>
    </message>
    <message>
        <source>He it is who gave the sun its radiance and the moon its light, and set out the stations of the moon, so that you might know the count of the years and the reckoning of time. Allah created this only in truth; He makes the signs plain for people who understand.</source>
        <extracomment>The Qur&apos;an, Yunus 10:5, on the sun and the moon as the measure of time; a translation quotes the verse in the language&apos;s accepted rendering (Arabic: the verse itself).</extracomment>
        <translation>C&apos;est Lui qui a fait du soleil une clarté et de la lune une lumière, et Il en a déterminé les phases afin que vous sachiez le nombre des années et le calcul (du temps). Allah n&apos;a créé cela qu&apos;en toute vérité. Il expose les signes pour les gens doués de savoir.</translation>
    </message>
    <message>
        <source>Al-Qur&apos;an, 010.005 (Yunus [Jonah])</source>
        <extracomment>Where the verse stands: sura 10 (Yunus, the prophet Jonah), verse 5.</extracomment>
        <translation>Le Coran, sourate 10 (Yunus [Jonas]), verset 5</translation>
    </message>
    <message>
        <source>Moonleaf Islamic Calendar</source>
        <translation>Calendrier islamique Moonleaf</translation>
    </message>
    <message>
        <source>Version 1.4 for the Linux desktop</source>
        <translation>Version 1.4 pour le bureau Linux</translation>
    </message>
    <message>
        <source>Written by the Moonleaf developers</source>
        <translation>Moonleaf, par ses développeurs</translation>
    </message>
    <message>
        <source>Copyright (C) Orvanta. All rights reserved.</source>
        <extracomment>&quot;Orvanta&quot; is the publisher&apos;s name, kept as it is.</extracomment>
        <translation>Copyright (C) Orvanta. Tous droits réservés.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Moonleaf Islamic Calendar  - Version 1.4</source>
        <extracomment>Title of the About box; two blanks before the hyphen, as the English has them.</extracomment>
        <translation>Calendrier islamique Moonleaf  - Version 1.4</translation>
    </message>
</context>
<context>
    <name>TfrmHijriSelectDlg</name>
    <message>
        <source>Select Hijri date</source>
        <translation>Choisir une date hégirienne</translation>
    </message>
    <message>
        <source>View calendar for Hijri Date</source>
        <translation>Afficher le calendrier d&apos;une date hégirienne</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Select Hijri Year and Month to view...</source>
        <translation>&amp;Choisissez l&apos;année et le mois hégiriens...</translation>
    </message>
    <message>
        <source>The 1st of %1, %2 A.H. falls after the 31st December, 9999 C.E., the last day that the calendar can show.</source>
        <extracomment>%1 is a Hijri month&apos;s name, %2 a Hijri year.</extracomment>
        <translation>Le 1er %1 %2 H tombe après le 31 décembre 9999 apr. J.-C., dernier jour que le calendrier peut afficher.</translation>
    </message>
    <message>
        <source>Hijri Date Out of Range</source>
        <translation>Date hégirienne hors limites</translation>
    </message>
    <message>
        <source>Hijri month</source>
        <extracomment>What a screen reader calls the list of Hijri months (it is not shown).</extracomment>
        <translation>Mois hégirien</translation>
    </message>
    <message>
        <source>Hijri year</source>
        <extracomment>What a screen reader calls the Hijri year field (it is not shown).</extracomment>
        <translation>Année hégirienne</translation>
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
        <translation>A&amp;ller</translation>
    </message>
    <message>
        <source>To&amp;day</source>
        <translation>A&amp;uj.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>Op&amp;tions</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>O&amp;ptions</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Close Moonleaf    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>Fermer Moonleaf    </translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>View Hijri Date    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>Afficher une date hégirienne    </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>About Moonleaf    </source>
        <extracomment>Four trailing blanks, as the English menu has them.</extracomment>
        <translation>À propos de Moonleaf    </translation>
    </message>
    <message>
        <source>Orvanta Direct (News)</source>
        <extracomment>&quot;Orvanta Direct&quot; is the publisher&apos;s news service, kept as it is.</extracomment>
        <translation>Orvanta Direct (actualités)</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Afficher le calendrier</translation>
    </message>
    <message>
        <source>View Hijri Date</source>
        <translation>Afficher une date hégirienne</translation>
    </message>
    <message>
        <source>Exit Veruz Ididadoz</source>
        <extracomment>&quot;Veruz Ididadoz&quot; is the program&apos;s display name, kept as it is.</extracomment>
        <translation>Quitter Veruz Ididadoz</translation>
    </message>
    <message>
        <source>Moonleaf</source>
        <translation>Moonleaf</translation>
    </message>
    <message>
        <source>The Hijri calendar is running in the notification area. Double-click its icon to show the calendar, or right-click it for the menu.</source>
        <translation>Le calendrier hégirien s&apos;exécute dans la zone de notification. Double-cliquez sur son icône pour afficher le calendrier, ou faites un clic droit dessus pour ouvrir le menu.</translation>
    </message>
    <message>
        <source>A Software Error has occured!</source>
        <translation>Une erreur logicielle s&apos;est produite !</translation>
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
        <translation>L&apos;erreur logicielle suivante s&apos;est produite : - <byte value="xd"/>
<byte value="xd"/>
« %1 »<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
Si le problème persiste, veuillez le signaler.</translation>
    </message>
    <message>
        <source>The font named &quot;%1&quot; which Moonleaf requires is missing.</source>
        <extracomment>%1 is the name of a font family.</extracomment>
        <translation>La police « %1 », nécessaire à Moonleaf, est introuvable.</translation>
    </message>
    <message>
        <source>Please install this font, otherwise certain text may not appear correctly.</source>
        <translation>Veuillez installer cette police, sans quoi certains textes risquent de ne pas s&apos;afficher correctement.</translation>
    </message>
    <message>
        <source>Required Font Missing</source>
        <translation>Police requise manquante</translation>
    </message>
    <message>
        <source>Windows Log off/Shutdown</source>
        <translation>Fermeture de session/Arrêt</translation>
    </message>
    <message>
        <source>Windows is trying to Shutdown Veruz Ididadoz, would you like to do so?</source>
        <extracomment>Asked when the desktop session ends; &quot;Veruz Ididadoz&quot; is the program&apos;s display name.</extracomment>
        <translation>Le système demande la fermeture de Veruz Ididadoz. Voulez-vous le fermer ?</translation>
    </message>
    <message>
        <source>Month Starts</source>
        <extracomment>Options menu: the list of month starts the user&apos;s authority announced.</extracomment>
        <translation>Débuts de mois</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>What a screen reader calls the list of months beside the year (it is not shown).</extracomment>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>What a screen reader calls the year field beside the month list (it is not shown).</extracomment>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>TfrmMonthStartsDlg</name>
    <message>
        <source>Month Starts</source>
        <translation>Débuts de mois</translation>
    </message>
    <message>
        <source>ANNOUNCED MONTH STARTS</source>
        <translation>DÉBUTS DE MOIS ANNONCÉS</translation>
    </message>
    <message>
        <source>The first day of a Hijri month as it was announced. The months beside it give way by a day where they must; the others follow the calculation method and the correction.</source>
        <translation>Le premier jour d&apos;un mois hégirien, tel qu&apos;il a été annoncé. Les mois voisins se décalent d&apos;un jour là où il le faut ; les autres suivent la méthode de calcul et la correction.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Hijri &amp;month:</source>
        <translation>&amp;Mois hégirien :</translation>
    </message>
    <message>
        <source>&amp;begins on:</source>
        <extracomment>The Gregorian date a Hijri month was announced to begin on.</extracomment>
        <translation>&amp;commence le :</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <extracomment>Adds the month start in the editor, or changes the month&apos;s start where one is announced already.</extracomment>
        <translation>&amp;Définir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>Beside an announced start the calendar cannot use; %1 says why.</extracomment>
        <translation>écarté : %1</translation>
    </message>
    <message>
        <source>Hijri year</source>
        <extracomment>What a screen reader calls the year field beside the month list (it is not shown).</extracomment>
        <translation>Année hégirienne</translation>
    </message>
</context>
<context>
    <name>TfrmMorePrefsDlg</name>
    <message>
        <source>More Preferences</source>
        <translation>Autres préférences</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmMsgDlg</name>
    <message>
        <source> Warning!</source>
        <translation> Avertissement !</translation>
    </message>
    <message>
        <source> Error!</source>
        <translation> Erreur !</translation>
    </message>
    <message>
        <source> Information!</source>
        <translation> Information !</translation>
    </message>
    <message>
        <source> Confirmation!</source>
        <translation> Confirmation !</translation>
    </message>
    <message>
        <source>  Severe/Critical Error!</source>
        <extracomment>Title of a message box; two leading blanks, as the others have one.</extracomment>
        <translation>  Erreur grave/critique !</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>O&amp;ui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
</context>
<context>
    <name>TfrmNews</name>
    <message>
        <source>Project News</source>
        <translation>Actualités du projet</translation>
    </message>
    <message>
        <source>Internet Sites</source>
        <translation>Sites Internet</translation>
    </message>
    <message>
        <source>Server Busy/Unavailable</source>
        <translation>Serveur occupé/indisponible</translation>
    </message>
    <message>
        <source>Internet connection unavailable</source>
        <translation>Connexion Internet indisponible</translation>
    </message>
    <message>
        <source>Orvanta Direct</source>
        <extracomment>Title of the news window: the publisher&apos;s news service, kept as it is.</extracomment>
        <translation>Orvanta Direct</translation>
    </message>
    <message>
        <source>Orvanta Direct - Latest Project and Software Updates News</source>
        <translation>Orvanta Direct - Actualités du projet et des mises à jour</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>In Future, &amp;Show News at startup, if connection found</source>
        <translation>Afficher &amp;les actualités au démarrage si connecté</translation>
    </message>
    <message>
        <source>Connecting to Orvanta Server</source>
        <extracomment>Status bar text while the news is fetched; &quot;Orvanta&quot; is the publisher&apos;s name.</extracomment>
        <translation>Connexion au serveur Orvanta</translation>
    </message>
    <message>
        <source>News</source>
        <extracomment>What a screen reader calls the tree of news and sites (it is not shown).</extracomment>
        <translation>Actualités</translation>
    </message>
</context>
<context>
    <name>TfrmPrefsDlg</name>
    <message>
        <source>No Correction</source>
        <translation>Aucune correction</translation>
    </message>
    <message>
        <source>-1 Day</source>
        <translation>-1 jour</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <extracomment>A correction of the Hijri date in the list: &quot;-2 Days&quot;, &quot;+1 Days&quot;, &quot;+2 Days&quot;.</extracomment>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>+%1 Days</source>
        <translation>+%1 jour(s)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Par défaut</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>P&amp;lus...</translation>
    </message>
    <message>
        <source>SOFTWARE PREFERENCES</source>
        <translation>PRÉFÉRENCES DU LOGICIEL</translation>
    </message>
    <message>
        <source>&amp;General Options</source>
        <translation>Options &amp;générales</translation>
    </message>
    <message>
        <source>Colour &amp;Scheme</source>
        <translation>&amp;Jeu de couleurs</translation>
    </message>
    <message>
        <source>&amp;Hijri Date Correction</source>
        <translation>&amp;Correction de la date hégirienne</translation>
    </message>
    <message>
        <source>Due to possibility of 1-2 day error, Hijri-date<byte value="xd"/>
may be adjusted to match local time.</source>
        <translation>Une erreur d&apos;un ou deux jours étant possible,<byte value="xd"/>
la date hégirienne peut être ajustée localement.</translation>
    </message>
    <message>
        <source>Start with Windows</source>
        <extracomment>Start the program when the user logs in (&quot;Windows&quot; is the English text&apos;s own word).</extracomment>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>News on startup (if connected)</source>
        <translation>Actualités au démarrage</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
</context>
<context>
    <name>TfrmWaitDlg</name>
    <message>
        <source>Calculating Date</source>
        <translation>Calcul de la date</translation>
    </message>
    <message>
        <source>Calculating, please wait...</source>
        <translation>Calcul, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>moonleaf-date</name>
    <message>
        <source>Su</source>
        <extracomment>Column heading of the month page (--month): Sunday, two characters wide.</extracomment>
        <translation>di</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>je</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>ve</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>sa</translation>
    </message>
    <message>
        <source>%1 covers %2..%3 A.H.: the calculated calendar is shown</source>
        <extracomment>%1 is a calculation method&apos;s name (&quot;Umm al-Qura&quot;), %2 and %3 Hijri years.</extracomment>
        <translation>%1 couvre les années %2 à %3 de l&apos;Hégire : le calendrier calculé est affiché</translation>
    </message>
    <message>
        <source>From %1 on, the Hijri days are predictions.</source>
        <extracomment>%1 is a date written YYYY-MM-DD.</extracomment>
        <translation>À partir du %1, les jours hégiriens sont des prévisions.</translation>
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
        <translation>Utilisation :
  moonleaf-date [OPTIONS] [--format FORMAT | --json] [DATE | --hijri DATE]
  moonleaf-date [OPTIONS] [--format FORMAT | --json] [--at &quot;YYYY-MM-DD HH:MM&quot;]
                [--from-sunset] [--place LAT,LON]
  moonleaf-date [OPTIONS] [--json] --month YYYY-MM
  moonleaf-date [OPTIONS] [--json] [--fasting] --events ANNÉE
  moonleaf-date [OPTIONS] [--fasting] --ics ANNÉE [-o FICHIER]

Donne les dates hégirienne et grégorienne du jour, comme l&apos;icône de Moonleaf
dans la zone de notification, ou convertit une date, selon la méthode de
calcul, la correction hégirienne et les débuts de mois annoncés enregistrés
dans les paramètres de Moonleaf.

  DATE                  date grégorienne YYYY-MM-DD (1800..9999) à convertir
                        en date hégirienne
  --hijri DATE          date hégirienne YYYY-MM-DD (1215..6060 H) à convertir
                        en date grégorienne
  --month YYYY-MM       un mois grégorien en page de semaines, avec le jour
                        hégirien sous chaque jour
  --events ANNÉE        les fêtes religieuses de l&apos;année hégirienne ANNÉE
                        et leurs dates grégoriennes
  --ics ANNÉE           la même chose en fichier iCalendar, un événement
                        sur la journée entière pour chacune
  --fasting             avec --events et --ics : les jours de jeûne
                        surérogatoire en plus
  -o, --output FICHIER  écrire le fichier iCalendar dans FICHIER au lieu
                        de la sortie standard
  --at MOMENT           la date du jour telle qu&apos;au moment « YYYY-MM-DD HH:MM »
                        (heure locale)
  --from-sunset         le jour hégirien commence au coucher du soleil
                        (sinon selon le réglage enregistré)
  --place LAT,LON       lieu du coucher du soleil, en degrés décimaux,
                        par exemple 21.4225,39.8262 (sinon le lieu
                        enregistré, sinon celui du fuseau horaire)

Options :
  --method MÉTHODE      calculated, umm-al-qura ou civil au lieu de la
                        méthode enregistrée
  --offset N            corriger les dates hégiriennes de N jours (-2..2)
                        au lieu de la correction enregistrée
  --format FORMAT       afficher les champs de FORMAT :
                          %d jour hégirien          %m mois hégirien
                          %B nom du mois hégirien   %Y année hégirienne
                          %H date hégirienne        %h date hégirienne YYYY-MM-DD
                          %G date grégorienne       %g date grégorienne YYYY-MM-DD
                          %e nom de la fête         %E description de la fête
                          %o correction             %n saut de ligne
                          %% signe pour cent
  --json                afficher un objet JSON (avec &quot;text&quot;, &quot;tooltip&quot;,
                        &quot;class&quot;, &quot;method&quot; et &quot;approximate&quot;)
  -h, --help            afficher cette aide
  --version             afficher la version

Code de retour : 0 en cas de succès, 2 en cas d&apos;entrée invalide ou de fichier
impossible à écrire.
</translation>
    </message>
</context>
</TS>
