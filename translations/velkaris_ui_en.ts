<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FailureTrap</name>
    <message>
        <source>Dovan</source>
        <translation>Dovan</translation>
    </message>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
    <message>
        <source>Velkaris</source>
        <translation>Velkaris</translation>
    </message>
    <message>
        <source>Внутренняя ошибка программы: %1</source>
        <translation>Internal error: %1</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>Не удалось сохранить файл «%1»: %2</source>
        <translation>Could not save the file “%1”: %2</translation>
    </message>
    <message>
        <source>ничего не записано</source>
        <translation>nothing was written</translation>
    </message>
    <message>
        <source>HTML (*.html *.htm)</source>
        <translation>HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation>Save the plot</translation>
    </message>
    <message>
        <source>Рисунки PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Таблица TSV (*.tsv)</source>
        <translation>TSV table (*.tsv)</translation>
    </message>
    <message>
        <source>Диск</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>velkaris::EpochPlot</name>
    <message>
        <source>График AlfaA и Eks2 по годам</source>
        <translation>AlfaA and Eks2 over the years</translation>
    </message>
    <message>
        <source>Год %1: AlfaA %2°, Eks2 %3</source>
        <translation>Year %1: AlfaA %2°, Eks2 %3</translation>
    </message>
    <message>
        <source>%1: AlfaA %2°, Eks2 %3</source>
        <translation>%1: AlfaA %2°, Eks2 %3</translation>
    </message>
    <message>
        <source>AlfaA, градусы</source>
        <translation>AlfaA, degrees</translation>
    </message>
    <message>
        <source>Eks2</source>
        <translation>Eks2</translation>
    </message>
</context>
<context>
    <name>velkaris::EpochsWindow</name>
    <message>
        <source>Модель по эпохам</source>
        <translation>The model over the centuries</translation>
    </message>
    <message>
        <source>Значения у курсора</source>
        <translation>Values at the cursor</translation>
    </message>
    <message>
        <source>Сохранить PNG…</source>
        <translation>Save PNG…</translation>
    </message>
    <message>
        <source>Сохранить PNG</source>
        <translation>Save PNG</translation>
    </message>
    <message>
        <source>Сохранить график в файл PNG</source>
        <translation>Save the plot as a PNG file</translation>
    </message>
    <message>
        <source>Долгота апогея AlfaA и эксцентриситет Eks2 по сезонам современной теории (Ж. Меес), через каждые %1 лет от %2 до %3 года; точки — данные наблюдений.</source>
        <translation>The longitude of the apogee AlfaA and the eccentricity Eks2 from the seasons of modern theory (Meeus), every %1 years from %2 to %3; the dots mark the historical values.</translation>
    </message>
</context>
<context>
    <name>velkaris::Form1</name>
    <message>
        <source>Velkaris</source>
        <translation>Velkaris</translation>
    </message>
    <message>
        <source>Десятичное значение</source>
        <translation>Decimal value</translation>
    </message>
    <message>
        <source>Разложить значение поля «%1» на шесть шестидесятеричных разрядов</source>
        <translation>Split the value of the field “%1” into six sexagesimal places</translation>
    </message>
    <message>
        <source>Собрать шесть шестидесятеричных разрядов в поле «%1»</source>
        <translation>Join the six sexagesimal places into the field “%1”</translation>
    </message>
    <message>
        <source>&amp;Копировать все значения</source>
        <translation>&amp;Copy all values</translation>
    </message>
    <message>
        <source>С&amp;правка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Схема простого эксцентра</source>
        <translation>Diagram of the simple eccentric</translation>
    </message>
    <message>
        <source>Эклиптика с Землёй T в центре и эксцентр Солнца с центром O; точки 1, 2, 3 и 4 — весеннее равноденствие, летнее солнцестояние, осеннее равноденствие и зимнее солнцестояние; линия апсид через апогей A и перигей D; прямоугольный треугольник TOE с катетами O-E и T-E.</source>
        <translation>The ecliptic with the Earth T at its centre and the Sun’s eccentre with its centre O; points 1, 2, 3 and 4 are the vernal equinox, the summer solstice, the autumnal equinox and the winter solstice; the line of apsides runs through the apogee A and the perigee D; the right triangle TOE has the legs O-E and T-E.</translation>
    </message>
    <message>
        <source>Копировать в шестидесятеричной записи</source>
        <translation>Copy in sexagesimal notation</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Шестидесятеричная запись</source>
        <translation>Sexagesimal notation</translation>
    </message>
    <message>
        <source>Весна, дни</source>
        <translation>Spring, d</translation>
    </message>
    <message>
        <source>10-&gt;60</source>
        <translation>10-&gt;60</translation>
    </message>
    <message>
        <source>Лето, дни</source>
        <translation>Summer, d</translation>
    </message>
    <message>
        <source>Весна, град</source>
        <translation>Spring, °</translation>
    </message>
    <message>
        <source>Лето, град</source>
        <translation>Summer, °</translation>
    </message>
    <message>
        <source>Рассчитать параметры для</source>
        <translation>Calculate for</translation>
    </message>
    <message>
        <source> дней в году</source>
        <translation> days a year</translation>
    </message>
    <message>
        <source>Alfa+ = 1C =</source>
        <translation>Alfa+ = 1C =</translation>
    </message>
    <message>
        <source>Alfa- = d2 =</source>
        <translation>Alfa- = d2 =</translation>
    </message>
    <message>
        <source>sin (Alfa+)</source>
        <translation>sin (Alfa+)</translation>
    </message>
    <message>
        <source>sin (Alfa-)</source>
        <translation>sin (Alfa-)</translation>
    </message>
    <message>
        <source>tg (AlfaA)</source>
        <translation>tg (AlfaA)</translation>
    </message>
    <message>
        <source>AlfaA</source>
        <translation>AlfaA</translation>
    </message>
    <message>
        <source>Eks2</source>
        <translation>Eks2</translation>
    </message>
    <message>
        <source>Eks</source>
        <translation>Eks</translation>
    </message>
    <message>
        <source>задать для весны и лета</source>
        <translation>spring and summer in</translation>
    </message>
    <message>
        <source>дни</source>
        <translation>d</translation>
    </message>
    <message>
        <source>углы</source>
        <translation>°</translation>
    </message>
    <message>
        <source>60-&gt;10</source>
        <translation>60-&gt;10</translation>
    </message>
    <message>
        <source>части</source>
        <translation>parts</translation>
    </message>
    <message>
        <source>минуты</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>секунды</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>терции</source>
        <translation>thirds</translation>
    </message>
    <message>
        <source>кварты</source>
        <translation>fourths</translation>
    </message>
    <message>
        <source>квинты</source>
        <translation>fifths</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Sin(Alfa+)=1K=OE</source>
        <translation>Sin(Alfa+)=1K=OE</translation>
    </message>
    <message>
        <source>Sin(Alfa-) =2d=TE</source>
        <translation>Sin(Alfa-) =2d=TE</translation>
    </message>
    <message>
        <source>T- центр мира (Земля)       OA=1</source>
        <translation>T: world centre (Earth)       OA=1</translation>
    </message>
    <message>
        <source>1-2 весна   2-3 лето  3-4 осень  4-1 зима</source>
        <translation>1-2 spring  2-3 summer  3-4 fall  4-1 winter</translation>
    </message>
    <message>
        <source>&amp;Ход вычисления…</source>
        <translation>&amp;Worked solution…</translation>
    </message>
    <message>
        <source>Модель по &amp;эпохам</source>
        <translation>The model over the c&amp;enturies</translation>
    </message>
    <message>
        <source>&amp;Данные наблюдений</source>
        <translation>Historical &amp;data</translation>
    </message>
    <message>
        <source>Солнце &amp;на дату…</source>
        <translation>The Sun o&amp;n a date…</translation>
    </message>
    <message>
        <source>Ве&amp;рнуть прежние значения</source>
        <translation>&amp;Restore the previous values</translation>
    </message>
    <message>
        <source>&amp;Анализ таблицы…</source>
        <translation>&amp;Analysis of a table…</translation>
    </message>
    <message>
        <source>Времена года по &amp;современной теории…</source>
        <translation>Seasons of any year (&amp;modern theory)…</translation>
    </message>
    <message>
        <source>Velkaris — времена года %1 года</source>
        <translation>Velkaris — the seasons of %1</translation>
    </message>
</context>
<context>
    <name>velkaris::Form3</name>
    <message>
        <source>Справка по работе программы Velkaris1</source>
        <translation>Help on using Velkaris1</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>               Программа Velkaris вычисляет параметры орбиты Земли по продолжительности двух времён года — весны и лета. Она следует классической теории простого эксцентра, которая описывает видимое неравномерное движение Солнца вокруг Земли и равносильна теории эпицикла, движущегося по деференту. В этой теории Солнце равномерно движется по эксцентру, центр которого O смещён от центра мира, где находится Земля, на эксцентриситет эксцентра — отрезок OT.</source>
        <translation>               The program Velkaris computes the parameters of the Earth’s orbit from the lengths of two seasons of the year, spring and summer. It follows the classical theory of the simple eccentric, which describes the apparent non-uniform motion (the anomaly) of the Sun around the Earth and is equivalent to the theory of an epicycle moving on a deferent. In this theory the Sun moves uniformly on the eccentre, whose centre O is displaced from the centre of the world, where the Earth is, by the eccentricity of the eccentre, the segment OT.</translation>
    </message>
    <message>
        <source>  Из центра эклиптики (центра мира) T, где находится Земля, видно, что в своём апогее A Солнце движется медленнее, чем в перигее D. Для гелиоцентрической орбиты Земли вокруг Солнца верно то же самое, только точка A тогда — афелий Земли, а D — её перигелий. На рисунке точка 1 отмечает весеннее равноденствие (начало весны), точка 2 — летнее солнцестояние (начало лета), точка 3 — осеннее равноденствие (начало осени), точка 4 — зимнее солнцестояние (начало зимы).</source>
        <translation>  Seen from the centre of the ecliptic (the centre of the world) T, where the Earth is, the Sun moves more slowly at its apogee A than at its perigee D. The same holds for the heliocentric orbit of the Earth around the Sun, only the point A is then the Earth’s aphelion, and D its perihelion. In the figure, point 1 marks the vernal equinox (the beginning of spring), point 2 the summer solstice (the beginning of summer), point 3 the autumnal equinox (the beginning of autumn) and point 4 the winter solstice (the beginning of winter).</translation>
    </message>
    <message>
        <source>  Расчёт начинается с того, что продолжительности весны (дуга 1-2) и лета (дуга 2-3) переводятся в градусы по длине года: для классических 94,5 и 92,5 суток при годе в 365,25 суток получается 93,14 и 91,17 градуса. Их сумма без 180 градусов, делённая пополам, даёт 2,156 градуса — это дуга 1-C (Alfa+). Угол весны без 90 градусов и без дуги 1-C даёт дугу d-2 (Alfa-), 0,986 градуса. Если радиус эксцентра принять за единицу (OA=1), отрезки 1-K = O-E и 2-N = T-E равны синусам этих двух дуг.</source>
        <translation>  The calculation begins by converting the lengths of spring (the arc 1-2) and of summer (the arc 2-3) into degrees by the length of the year: the classical 94.5 and 92.5 days in a year of 365.25 days give 93.14 and 91.17 degrees. Their sum less 180 degrees, halved, gives 2.156 degrees: this is the arc 1-C (Alfa+). The arc of spring less 90° and less the arc 1-C gives the arc d-2 (Alfa-), 0.986 degrees. If the radius of the eccentre is taken as unity (OA=1), the segments 1-K = O-E and 2-N = T-E are the sines of these two arcs.</translation>
    </message>
    <message>
        <source>  По теореме Пифагора находится гипотенуза T-O: это и есть эксцентриситет эксцентра (Eks2). Зная три стороны треугольника TOE, угол 1TA — долготу апогея (AlfaA) — находят из отношения любых двух из них. Древние астрономы давали свои данные в шестидесятеричных числах, поэтому программа переводит такие данные в десятичные (кнопка «60-&gt;10»), а любой десятичный результат можно перевести в шестидесятеричные доли (кнопки «10-&gt;60»), чтобы сравнить его с древними расчётами. Любое поле принимает и значение, записанное в шестидесятеричной записи, например «93;8,30» или «93°8′30″». Такую запись, когда программа её копирует, она округляет до ближайшей квинты, а кнопки «10-&gt;60» отсекают разряды, поэтому в последнем разряде они могут разойтись на единицу.</source>
        <translation>  The Pythagorean theorem gives the hypotenuse T-O: this is the eccentricity of the eccentre (Eks2). Knowing the three sides of the triangle TOE, one finds the angle 1TA, the longitude of the apogee (AlfaA), from the ratio of any two of them. The ancient astronomers gave their data in sexagesimal numbers, so the program converts such data into decimals (the button “60-&gt;10”), and any decimal result can be converted into sexagesimal fractions (the buttons “10-&gt;60”) to compare it with the ancient calculations. Every field also takes a value written in sexagesimal notation, such as “93;8,30” or “93°8′30″”. When the program copies a value in that notation, it rounds it to the nearest fifth, while the buttons “10-&gt;60” truncate the places, so the two may differ by one in the last place.</translation>
    </message>
    <message>
        <source>                           Желаем успехов и ясного неба! Проект Velkaris.</source>
        <translation>                           Good luck and clear skies! The Velkaris project.</translation>
    </message>
    <message>
        <source>Velkaris — свободная программа, распространяется по лицензии MIT. </source>
        <translation>Velkaris is free software, distributed under the MIT License. </translation>
    </message>
    <message>
        <source>Velkaris %1, проект Velkaris, 2010.  См. файл README.</source>
        <translation>Velkaris %1, the Velkaris project, 2010.  See the README.</translation>
    </message>
    <message>
        <source>  Окно «Анализ таблицы…» (клавиша F4) и команда velkaris-calc fit-table решают обратную задачу: по таблице уравнения Солнца из зиджа или рукописи находят эксцентриситет, с которым она вычислена, и записи, которые ему не следуют. Таблицу — строки «аргумент, запись»: средняя аномалия от апогея и уравнение в градусах, десятичные или как 1;59 — открывают из файла, вставляют из электронной таблицы через буфер обмена или читают из записи базы DISHAS (Парижская обсерватория). Эксцентриситет e подбирается методом наименьших квадратов (Левенберг — Марквардт) по уравнению простого эксцентра arctg(e sin x / (R + e cos x)) при R = 60 или по синусному варианту arcsin(e sin x / R), по желанию со смещениями аргумента и значений. Остатки считаются в единицах последнего знака таблицы; запись с наибольшим остатком больше 1,5 единицы отмечается как возможная описка и исключается, и подбор повторяется, пока такие остатки есть и не исключена треть записей. Пример — таблица Маймонида («Мишне Тора», Законы освящения месяца 13:4): e = 2;4,46 части, наибольшее уравнение 1;59,10; образец записи DISHAS — уравнение Солнца Парижских Альфонсовых таблиц в издании Р. Кремера (2020), из тестов библиотеки kanon.</source>
        <translation>  The window “Analysis of a table…” (the key F4) and the command velkaris-calc fit-table solve the inverse problem: from a table of the Sun’s equation in a zij or a manuscript they find the eccentricity that it was computed with, and the entries that do not follow it. The table, lines of “argument, entry” (the mean anomaly from the apogee and the equation, in degrees, as decimals or as 1;59), is opened from a file, pasted from a spreadsheet through the clipboard, or read from a record of the DISHAS database (Observatoire de Paris). The eccentricity e is fitted by least squares (Levenberg–Marquardt) to the equation of the simple eccentric, arctan(e sin x / (R + e cos x)) with R = 60, or to the sine variant, arcsin(e sin x / R), with a displacement of the argument and of the entries if asked. The residues are counted in units of the table’s last place; the entry with the largest residue above 1.5 units is flagged as a possible scribal error and left out, and the fit is repeated while there are such residues and fewer than a third of the entries are out. The example is Maimonides’s table (Mishneh Torah, Kiddush ha-Hodesh 13:4): e = 2;4,46 parts, the greatest equation 1;59,10; the sample of a DISHAS record is the Sun’s equation of the Parisian Alfonsine tables in R. Kremer’s edition (2020), from the tests of the kanon library.</translation>
    </message>
    <message>
        <source>  Меню окна (правая кнопка мыши на окне) или клавиша F2 открывает «Ход вычисления». На вкладке «Точный расчёт» стоят все тринадцать величин в том порядке, в каком программа их считает, каждая со своей формулой и подставленными числами. На вкладке «По Птолемею» тот же путь пройден так, как его прошёл Птолемей (Альмагест III.4): шестидесятеричные числа с одним–четырьмя знаками после точки с запятой, округление или отсечение после каждого шага, хорды и дуги по его таблице хорд (Альмагест I.11, в переводе Дж. Тумера, 1984, по транскрипции Д. Г. Шраусера, 2023). Рядом стоят точные значения, а для данных Гиппарха и числа, которые печатает Альмагест: видно, чего стоят таблица и округление. Долгота апогея на этом пути — направление от T через O, от 0 до 360°, а AlfaA окна — линия апсид, от 0 до 180°: апогей или на 180° меньше. Если эксцентриситет при выбранной точности равен нулю, круг концентричен, апогей не определён, а наибольшее уравнение — нуль. Ход вычисления можно скопировать или сохранить в HTML или PDF.</source>
        <translation>  The context menu (right-click anywhere in the window) or the F2 key opens “Worked solution”. Its tab “Exact calculation” lists all thirteen values in the order in which the program computes them, each with its formula and the numbers put in. Its tab “Ptolemy’s route (Almagest III.4)” follows Ptolemy’s own route: sexagesimal numbers with one to four places after the semicolon, rounded or truncated after every step, chords and arcs from his table of chords (Almagest I.11, in G. J. Toomer’s translation, 1984, as transcribed by D. G. Schrausser, 2023). Beside them stand the exact values and, for Hipparchus’s data, the figures that the Almagest prints: showing what the chord table and the rounding cost in accuracy. The route gives the longitude of the apogee as the direction from T through O, from 0° to 360°, while the window’s AlfaA is the line of apsides, from 0° to 180°: the apogee, or 180° less. Where the eccentricity is zero at the chosen precision, the circle is concentric, the apogee is undefined and the greatest equation of anomaly is zero. The steps can be copied, or saved as HTML or PDF.</translation>
    </message>
    <message>
        <source>  Меню окна (правая кнопка мыши) подставляет в поля данные наблюдений и сразу ведёт расчёт: Каллипп — весна 94 и лето 92 дня при годе в 365¼ дня (папирус «Искусство Евдокса»), Гиппарх — 94½ и 92½ дня (Птолемей, «Альмагест» III.4, изд. Гейберга 1898, с. 233–239), аль-Баттани — 93;35 и 93;2 дня при годе в 365;14,26 дня (Коперник, «О вращениях» III.16). Пункт «Сезоны года по современной теории…» подставляет весну, лето и год любого года от −1000 до 3000 (год 0 — это 1 год до н. э.) по формулам Ж. Мееса (J. Meeus, Astronomical Algorithms, 2-е изд., 1998, гл. 27), а «Модель по эпохам» показывает, как по этим сезонам меняются AlfaA и Eks2 от −1000 до 3000 года. Поле Eks — половина Eks2: эксцентриситет эллиптической орбиты, который простой эксцентр передаёт в первом порядке (у Земли около 0,0167).</source>
        <translation>  The context menu (right-click anywhere in the window) fills in the historical data and calculates at once: Callippus, a spring of 94 and a summer of 92 days in a year of 365¼ days (the “Art of Eudoxus” papyrus); Hipparchus, 94½ and 92½ days (Ptolemy, Almagest III.4, Heiberg’s edition of 1898, pp. 233–239); al-Battani, 93;35 and 93;2 days in a year of 365;14,26 days (Copernicus, De revolutionibus III.16). “Seasons of any year (modern theory)…” puts in the spring, summer and year of any year from −1000 to 3000 (year 0 is 1 BC) by the formulas of J. Meeus (Astronomical Algorithms, 2nd ed., 1998, ch. 27), and “The model over the centuries” shows how AlfaA and Eks2 change with those seasons from −1000 to 3000. The field Eks is half of Eks2: the eccentricity of the elliptical orbit that the simple eccentric gives to the first order (about 0.0167 for the Earth).</translation>
    </message>
    <message>
        <source>  Окно «Солнце на дату…» (клавиша F3) и программа velkaris-calc (команды date, sun, suns, equinoxes и steps sun) вычисляют долготу Солнца на любую дату: дату юлианского или григорианского календаря (по умолчанию юлианского до 15 октября 1582 года), египетскую дату «Альмагеста» в эрах Набонассара и Филиппа с часами после полудня по времени Александрии или юлианский день. Долготу Солнца по таблицам Птолемея («Альмагест» III.1–III.7: средняя долгота 330;45 в эпоху, движение 0;59,8,17,13,12,31 в день, апогей 65;30, эксцентриситет 2;30) и по модели любого расчёта они ставят рядом с видимой долготой по современной теории (Ж. Меес, «Астрономические алгоритмы», гл. 7 и 25) с поправкой ΔT по формулам Ф. Эспенака и Ж. Мееса («Канон солнечных затмений за пять тысячелетий», НАСА, 2006). Окно показывает и шаги в арифметике Птолемея, и график разности каждой модели с современной теорией от −750 до 1600 года.</source>
        <translation>  The window “The Sun on a date…” (the F3 key) and velkaris-calc (its commands date, sun, suns, equinoxes and steps sun) compute the Sun’s longitude on any date: a date of the Julian or the Gregorian calendar (by default the Julian before 1582 October 15), an Egyptian date of the Almagest in the eras of Nabonassar and Philip with its hours after noon at Alexandria, or a Julian Day. The Sun’s longitude by Ptolemy’s tables (Almagest III.1–III.7: mean longitude 330;45 at the epoch, mean motion 0;59,8,17,13,12,31 a day, apogee 65;30, eccentricity 2;30) and by the model of any calculation stands beside the apparent longitude by modern theory (J. Meeus, Astronomical Algorithms, chapters 7 and 25), with ΔT by the expressions of F. Espenak and J. Meeus (Five Millennium Canon of Solar Eclipses, NASA, 2006). The window also shows the steps in Ptolemy’s arithmetic, and a plot of each model less modern theory from −750 to 1600.</translation>
    </message>
    <message>
        <source>  Теории Солнца заданы данными, по строке таблицы на теорию; в программе: %1. Теорию любого автора можно записать в файл строками «ключ = значение» (эпоха, средняя долгота и апогей в эпоху, их движение за день или суммы за периоды, эксцентриситет или таблица уравнения), открыть в окне «Солнце на дату…» кнопкой «Открыть теорию…» или передать velkaris-calc через --theory; команда compare ставит все теории рядом. Формат файла описан в velkaris-calc(1).</source>
        <translation>  The solar theories are data, a row of a table each; built in: %1. Any author&apos;s theory can be typed into a file as “key = value” lines (the era, the mean longitude and the apogee at the era, their motions a day or by period sums, the eccentricity or a table of the equation), opened in the window “The Sun on a date…” with “Open theory…”, or given to velkaris-calc with --theory; the command compare sets every theory side by side. velkaris-calc(1) describes the file&apos;s format.</translation>
    </message>
</context>
<context>
    <name>velkaris::SeasonsYearDialog</name>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>от %1 до %2; год 0 — это 1 год до н. э.</source>
        <translation>from %1 to %2; year 0 is 1 BC</translation>
    </message>
    <message>
        <source>&amp;Год:</source>
        <translation>&amp;Year:</translation>
    </message>
    <message>
        <source>«%1» — не год: введите целый год от %2 до %3.</source>
        <translation>“%1” is not a year: type a whole year from %2 to %3.</translation>
    </message>
    <message>
        <source>Времена года по современной теории</source>
        <translation>Seasons of any year (modern theory)</translation>
    </message>
    <message>
        <source>%1 — вне лет от %2 до %3.</source>
        <translation>%1 is outside the years %2 to %3.</translation>
    </message>
</context>
<context>
    <name>velkaris::StepsWindow</name>
    <message>
        <source>Ход вычисления</source>
        <translation>Worked solution</translation>
    </message>
    <message>
        <source>По &amp;Птолемею</source>
        <translation>&amp;Ptolemy’s route (Almagest III.4)</translation>
    </message>
    <message>
        <source>&amp;Сохранить…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Сохранить ход вычисления открытой вкладки в HTML или PDF</source>
        <translation>Save the steps of the open tab as HTML or PDF</translation>
    </message>
    <message>
        <source>&amp;округлять до ближайшего</source>
        <translation>&amp;round</translation>
    </message>
    <message>
        <source>о&amp;тсекать</source>
        <translation>tr&amp;uncate</translation>
    </message>
    <message>
        <source>Шаги по Птолемею</source>
        <translation>Steps of Ptolemy’s route</translation>
    </message>
    <message>
        <source>Последний расчёт не смог прочесть исходные данные: показать нечего.</source>
        <translation>The last calculation could not read its inputs: there is nothing to show.</translation>
    </message>
    <message>
        <source>Расчёта ещё не было: показать нечего. Нажмите «Рассчитать параметры для» в главном окне.</source>
        <translation>There has been no calculation yet: nothing to show. Press “Calculate for” in the main window.</translation>
    </message>
    <message>
        <source>Сохранить ход вычисления</source>
        <translation>Save the steps</translation>
    </message>
    <message>
        <source>За&amp;крыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>AlfaA окна — линия апсид: апогей = AlfaA + 180°</source>
        <translation>The window’s AlfaA is the line of apsides: apogee = AlfaA + 180°</translation>
    </message>
    <message>
        <source>Вкладки: точный расчёт, по Птолемею</source>
        <translation>Tabs: the exact calculation, Ptolemy’s route</translation>
    </message>
    <message>
        <source>Точный &amp;расчёт</source>
        <translation>Exact c&amp;alculation</translation>
    </message>
    <message>
        <source>Шаги точного расчёта</source>
        <translation>Steps of the exact calculation</translation>
    </message>
    <message>
        <source>Ра&amp;зрядов после точки с запятой:</source>
        <translation>&amp;Number of places after the semicolon:</translation>
    </message>
    <message>
        <source>Разрядов после точки с запятой</source>
        <translation>Places after the semicolon</translation>
    </message>
</context>
<context>
    <name>velkaris::SunPlot</name>
    <message>
        <source>График разности моделей и современной теории по годам</source>
        <translation>Models less modern theory over the years</translation>
    </message>
    <message>
        <source>Год %1: %2</source>
        <translation>Year %1: %2</translation>
    </message>
    <message>
        <source>Модель − современная теория, градусы</source>
        <translation>Model − modern theory, degrees</translation>
    </message>
    <message>
        <source>%1: среднее за год и размах</source>
        <translation>%1: yearly mean and range</translation>
    </message>
    <message>
        <source>%1 — среднее %2, наименьшее %3, наибольшее %4</source>
        <translation>%1: mean %2, least %3, greatest %4</translation>
    </message>
</context>
<context>
    <name>velkaris::SunWindow</name>
    <message>
        <source>Нет такого месяца.</source>
        <translation>No such month.</translation>
    </message>
    <message>
        <source>В этом месяце нет такого дня.</source>
        <translation>The month has no such day.</translation>
    </message>
    <message>
        <source>Эпагоменальных дней только пять.</source>
        <translation>There are only five epagomenal days.</translation>
    </message>
    <message>
        <source>Этого дня нет: после 4 октября 1582 года сразу идёт 15 октября.</source>
        <translation>No such day: 1582 October 4 is followed by October 15.</translation>
    </message>
    <message>
        <source>Часы — от 0 до 24.</source>
        <translation>The hours run from 0 to 24.</translation>
    </message>
    <message>
        <source>Солнце на дату</source>
        <translation>The Sun on a date</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>&amp;Долготы</source>
        <translation>&amp;Longitudes</translation>
    </message>
    <message>
        <source>&amp;Ход по Птолемею</source>
        <translation>Ptolemy’s &amp;steps</translation>
    </message>
    <message>
        <source>Г&amp;рафик по годам</source>
        <translation>Plot over the &amp;years</translation>
    </message>
    <message>
        <source>За&amp;крыть</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>%1: календарь</source>
        <translation>%1: calendar</translation>
    </message>
    <message>
        <source>По умолчанию — юлианский до 15 октября 1582 года, григорианский с него</source>
        <translation>Default: the Julian before 1582 October 15, the Gregorian from it</translation>
    </message>
    <message>
        <source>%1: год</source>
        <translation>%1: year</translation>
    </message>
    <message>
        <source>%1: месяц</source>
        <translation>%1: month</translation>
    </message>
    <message>
        <source>%1: день</source>
        <translation>%1: day</translation>
    </message>
    <message>
        <source>%1: время UT</source>
        <translation>%1: time UT</translation>
    </message>
    <message>
        <source>Момент</source>
        <translation>Instant</translation>
    </message>
    <message>
        <source>Гражданская дата</source>
        <translation>Julian or Gregorian date</translation>
    </message>
    <message>
        <source>&amp;Гражданская дата, UT:</source>
        <translation>Julian or &amp;Gregorian date, UT:</translation>
    </message>
    <message>
        <source>Египетская дата: эра</source>
        <translation>Egyptian date: era</translation>
    </message>
    <message>
        <source>Египетская дата: год</source>
        <translation>Egyptian date: year</translation>
    </message>
    <message>
        <source>Египетская дата: месяц</source>
        <translation>Egyptian date: month</translation>
    </message>
    <message>
        <source>Египетская дата: день</source>
        <translation>Egyptian date: day</translation>
    </message>
    <message>
        <source>Египетская дата: часов после полудня в Александрии</source>
        <translation>Egyptian date: hours after noon at Alexandria</translation>
    </message>
    <message>
        <source>&amp;Египетская дата:</source>
        <translation>&amp;Egyptian date:</translation>
    </message>
    <message>
        <source> ч</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Часов после полудня в Александрии</source>
        <translation>Hours after noon at Alexandria</translation>
    </message>
    <message>
        <source>Юлианский день, UT</source>
        <translation>Julian Day, UT</translation>
    </message>
    <message>
        <source>&amp;Юлианский день, UT:</source>
        <translation>&amp;Julian Day, UT:</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Событие, которым закреплена модель</source>
        <translation>The event that fixes the model</translation>
    </message>
    <message>
        <source>Со&amp;бытие:</source>
        <translation>E&amp;vent:</translation>
    </message>
    <message>
        <source>Момент события</source>
        <translation>Instant of the event</translation>
    </message>
    <message>
        <source>&amp;Момент события, UT:</source>
        <translation>&amp;Instant of the event, UT:</translation>
    </message>
    <message>
        <source>Тот &amp;же момент</source>
        <translation>Sa&amp;me instant</translation>
    </message>
    <message>
        <source>Долготы Солнца по моделям и по современной теории</source>
        <translation>The Sun’s longitudes by the models and by modern theory</translation>
    </message>
    <message>
        <source>&amp;округлять до ближайшего</source>
        <translation>&amp;round</translation>
    </message>
    <message>
        <source>отсек&amp;ать</source>
        <translation>&amp;truncate</translation>
    </message>
    <message>
        <source>Шаги по Птолемею</source>
        <translation>Steps of Ptolemy’s route</translation>
    </message>
    <message>
        <source>Значения у курсора</source>
        <translation>Values at the cursor</translation>
    </message>
    <message>
        <source>&amp;Сохранить PNG…</source>
        <translation>S&amp;ave PNG…</translation>
    </message>
    <message>
        <source>Сохранить PNG</source>
        <translation>Save PNG</translation>
    </message>
    <message>
        <source>Сохранить график в файл PNG</source>
        <translation>Save the plot as a PNG file</translation>
    </message>
    <message>
        <source>(юлианский)</source>
        <translation>(Julian)</translation>
    </message>
    <message>
        <source>(григорианский)</source>
        <translation>(Gregorian)</translation>
    </message>
    <message>
        <source>Это не число.</source>
        <translation>This is not a number.</translation>
    </message>
    <message>
        <source>Недоступен: последний расчёт не дошёл до AlfaA и Eks2.</source>
        <translation>Unavailable: the last calculation did not reach AlfaA and Eks2.</translation>
    </message>
    <message>
        <source>Недоступен: расчёта ещё не было. Нажмите «Рассчитать параметры для» в главном окне.</source>
        <translation>Unavailable: there has been no calculation yet. Press “Calculate for” in the main window.</translation>
    </message>
    <message>
        <source>Таблицы Птолемея</source>
        <translation>Ptolemy’s tables</translation>
    </message>
    <message>
        <source>Текущий расчёт</source>
        <translation>Current calculation</translation>
    </message>
    <message>
        <source>Средняя долгота</source>
        <translation>Mean longitude</translation>
    </message>
    <message>
        <source>Средняя аномалия</source>
        <translation>Mean anomaly</translation>
    </message>
    <message>
        <source>Уравнение аномалии</source>
        <translation>Equation of anomaly</translation>
    </message>
    <message>
        <source>Истинная долгота</source>
        <translation>True longitude</translation>
    </message>
    <message>
        <source>Современная видимая долгота</source>
        <translation>Modern apparent longitude</translation>
    </message>
    <message>
        <source>%1, градусы</source>
        <translation>%1, degrees</translation>
    </message>
    <message>
        <source>%1, до секунд</source>
        <translation>%1, sexagesimal</translation>
    </message>
    <message>
        <source>Взять для события момент, показанный выше</source>
        <translation>Take the instant shown above for the event</translation>
    </message>
    <message>
        <source>Момент вне допустимого интервала: от JD %1 (1 января −4712 года, юлианский) до JD %2 (1 января 3001 года, григорианский), не включая его.</source>
        <translation>The instant is outside the range: from JD %1 (−4712 January 1, Julian) to JD %2 (3001 January 1, Gregorian), the end excluded.</translation>
    </message>
    <message>
        <source>Часы после полудня — от 0 до 24: египетский день идёт от полудня до полудня, так что утро — это предыдущий день и от 18 до 24 часов.</source>
        <translation>Hours after noon run from 0 to 24: the Egyptian day runs from noon to noon, so that a morning is the day before plus 18 to 24 hours.</translation>
    </message>
    <message>
        <source>Сохранить в &amp;файл…</source>
        <translation>Save to &amp;file…</translation>
    </message>
    <message>
        <source>Сохранить таблицу с моментом и моделью в HTML или PDF</source>
        <translation>Save the table with the instant and the model as HTML or PDF</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Модель минус современная теория, по годам</source>
        <translation>Model minus modern theory, by year</translation>
    </message>
    <message>
        <source>Гражданская дата, UT: %1 %2</source>
        <translation>Julian or Gregorian date, UT: %1 %2</translation>
    </message>
    <message>
        <source>Египетская дата: %1, год %2, %3, день %4, %5 ч после полудня в Александрии</source>
        <translation>Egyptian date: %1, year %2, %3, day %4, %5 h after noon at Alexandria</translation>
    </message>
    <message>
        <source>Юлианский день, UT: %1</source>
        <translation>Julian Day, UT: %1</translation>
    </message>
    <message>
        <source>Таблицы Птолемея (Альмагест III.1–III.7): апогей %1°, эксцентриситет %2 частей (радиус 60), среднее движение %3° в день, средняя долгота %4° в полдень 1 тота 1 года Набонассара.</source>
        <translation>Ptolemy’s tables (Almagest III.1–III.7): apogee %1°, eccentricity %2 parts (radius 60), mean daily motion %3°, mean longitude %4° at noon of Nabonassar 1 Thoth 1.</translation>
    </message>
    <message>
        <source>Текущий расчёт: апогей %1°, эксцентриситет %2 частей (радиус 60), год %3 дня; модель закреплена событием «%4» в %5-%6-%7 %8 UT %9, JD %10.</source>
        <translation>Current calculation: apogee %1°, eccentricity %2 parts (radius 60), year %3 days; the model is fixed by the %4 at %5-%6-%7 %8 UT %9, JD %10.</translation>
    </message>
    <message>
        <source>Солнце на дату: долготы</source>
        <translation>The Sun on a date: longitudes</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Save the table</translation>
    </message>
    <message>
        <source>Солнце на дату: ход по Птолемею</source>
        <translation>The Sun on a date: Ptolemy’s steps</translation>
    </message>
    <message>
        <source>Весеннее равноденствие (0°)</source>
        <translation>Vernal equinox (0°)</translation>
    </message>
    <message>
        <source>Летнее солнцестояние (90°)</source>
        <translation>Summer solstice (90°)</translation>
    </message>
    <message>
        <source>Осеннее равноденствие (180°)</source>
        <translation>Autumnal equinox (180°)</translation>
    </message>
    <message>
        <source>Зимнее солнцестояние (270°)</source>
        <translation>Winter solstice (270°)</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Юлианский</source>
        <translation>Julian</translation>
    </message>
    <message>
        <source>Григорианский</source>
        <translation>Gregorian</translation>
    </message>
    <message>
        <source>Эра Набонассара</source>
        <translation>Era of Nabonassar</translation>
    </message>
    <message>
        <source>Эра Филиппа</source>
        <translation>Era of Philip</translation>
    </message>
    <message>
        <source>Ра&amp;зрядов после точки с запятой:</source>
        <translation>&amp;Number of places after the semicolon:</translation>
    </message>
    <message>
        <source>Разрядов после точки с запятой</source>
        <translation>Places after the semicolon</translation>
    </message>
    <message>
        <source>Истинная долгота модели минус видимая долгота по современной теории (Ж. Меес) в полдень UT каждого дня года, от %1 до %2 года: линия — среднее за год, полоса — от наименьшей до наибольшей разности.</source>
        <translation>The model’s true longitude less the apparent longitude by modern theory (Meeus) at noon UT of every day of the year, from %1 to %2: the line is the yearly mean, the band runs from the least to the greatest difference.</translation>
    </message>
    <message>
        <source>Апогей %1°, эксцентриситет %2 частей (радиус 60), год %3 дня</source>
        <translation>Apogee %1°, eccentricity %2 (radius 60), year %3 days</translation>
    </message>
    <message>
        <source>Современная теория (Ж. Меес): видимая долгота %1° (%2), ΔT %3 с, JDE %4.</source>
        <translation>Modern theory (Meeus): apparent longitude %1° (%2), ΔT %3 s, JDE %4.</translation>
    </message>
    <message>
        <source>Модель − современная теория</source>
        <translation>Model − modern theory</translation>
    </message>
    <message>
        <source>нет такого египетского месяца</source>
        <translation>no such Egyptian month</translation>
    </message>
    <message>
        <source>минуты или секунды больше 59</source>
        <translation>minutes or seconds beyond 59</translation>
    </message>
    <message>
        <source>часы, минуты или юлианский день — не число</source>
        <translation>hours, minutes or a Julian Day that are not a number</translation>
    </message>
    <message>
        <source>это не момент: ни дата и время UT, ни египетская дата с часами после полудня, ни юлианский день</source>
        <translation>no instant: neither a date and time in UT, nor an Egyptian date with its hours after noon, nor a Julian Day</translation>
    </message>
    <message>
        <source>%1° в день</source>
        <translation>%1° a day</translation>
    </message>
    <message>
        <source>%1 дн. — %2°</source>
        <translation>%1 days: %2°</translation>
    </message>
    <message>
        <source>по суммам за периоды: %1</source>
        <translation>by the period sums: %1</translation>
    </message>
    <message>
        <source>Теории: отмеченные показаны в таблице, в ходе расчёта и на графике</source>
        <translation>Theories: those checked are shown in the table, the steps and the plot</translation>
    </message>
    <message>
        <source>&amp;Теории:</source>
        <translation>T&amp;heories:</translation>
    </message>
    <message>
        <source>Открыть теор&amp;ию…</source>
        <translation>O&amp;pen theory…</translation>
    </message>
    <message>
        <source>Добавить в список теорию из файла (Ctrl+O)</source>
        <translation>Add a theory from a file to the list (Ctrl+O)</translation>
    </message>
    <message>
        <source>Теория, чей ход расчёта показан</source>
        <translation>The theory whose steps are shown</translation>
    </message>
    <message>
        <source>&amp;Шаги по:</source>
        <translation>Steps &amp;by:</translation>
    </message>
    <message>
        <source>Открыть теорию</source>
        <translation>Open a theory</translation>
    </message>
    <message>
        <source>Теории Солнца (*.theory);;Все файлы (*)</source>
        <translation>Solar theories (*.theory);;All files (*)</translation>
    </message>
    <message>
        <source>Теория из файла «%1» не прочитана: %2</source>
        <translation>The theory of the file “%1” was not read: %2</translation>
    </message>
    <message>
        <source>Теория из файла «%1» не добавлена: в списке уже есть теория с ключом «%2».</source>
        <translation>The theory of the file “%1” was not added: the list already has a theory with the key “%2”.</translation>
    </message>
    <message>
        <source>%1 (файл %2)</source>
        <translation>%1 (file %2)</translation>
    </message>
    <message>
        <source>Дней от эпохи</source>
        <translation>Days since the era</translation>
    </message>
    <message>
        <source>Апогей</source>
        <translation>Apogee</translation>
    </message>
    <message>
        <source>не вычисляется</source>
        <translation>not computable</translation>
    </message>
    <message>
        <source>&amp;Ход по правилам теории</source>
        <translation>The theory’s &amp;steps</translation>
    </message>
    <message>
        <source>Шаги по правилам теории</source>
        <translation>The theory’s steps</translation>
    </message>
    <message>
        <source>Шаги по этой теории в этот момент не вычисляются.</source>
        <translation>The steps of this theory cannot be computed at this instant.</translation>
    </message>
    <message>
        <source>по таблице из %1 строк, аргумент %2</source>
        <translation>from a table of %1 rows, its argument %2</translation>
    </message>
    <message>
        <source>округляется до целого градуса</source>
        <translation>rounded to a whole degree</translation>
    </message>
    <message>
        <source>интерполируется</source>
        <translation>interpolated</translation>
    </message>
    <message>
        <source>по эксцентриситету %1 частей (радиус %2)</source>
        <translation>by the eccentricity of %1 parts (radius %2)</translation>
    </message>
    <message>
        <source>%1 (ключ %2%3): эпоха %4 UT%5; средняя долгота в эпоху %6°, её движение %7; апогей в эпоху %8°, %9; уравнение %10.</source>
        <translation>%1 (key %2%3): era %4 UT%5; mean longitude at the era %6°, its motion %7; apogee at the era %8°, %9; equation %10.</translation>
    </message>
    <message>
        <source>%1, JD %2</source>
        <translation>%1, JD %2</translation>
    </message>
    <message>
        <source>, дни от эпохи считаются целыми</source>
        <translation>, days since the era counted whole</translation>
    </message>
    <message>
        <source>неподвижен</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>его движение %1</source>
        <translation>its motion %1</translation>
    </message>
</context>
<context>
    <name>velkaris::TableAnalysisWindow</name>
    <message>
        <source>Анализ таблицы</source>
        <translation>Analysis of a table</translation>
    </message>
    <message>
        <source>Результаты анализа</source>
        <translation>Results of the analysis</translation>
    </message>
    <message>
        <source>&amp;Записи</source>
        <translation>&amp;Entries</translation>
    </message>
    <message>
        <source>О&amp;статки</source>
        <translation>Res&amp;idues</translation>
    </message>
    <message>
        <source>Крива&amp;я</source>
        <translation>C&amp;urve</translation>
    </message>
    <message>
        <source>Итог подбора</source>
        <translation>Result of the fit</translation>
    </message>
    <message>
        <source>Запись у курсора</source>
        <translation>Entry at the cursor</translation>
    </message>
    <message>
        <source>Коп&amp;ировать</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <source>Копировать выделенные записи или все записи как строки с табуляцией</source>
        <translation>Copy the selected entries, or all of them, as tab-separated lines</translation>
    </message>
    <message>
        <source>Со&amp;хранить…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Сохранить записи с остатками в TSV или ход подбора в HTML или PDF</source>
        <translation>Save the entries with their residues as TSV, or the worked solution as HTML or PDF</translation>
    </message>
    <message>
        <source>Сохранить &amp;график…</source>
        <translation>Save the plot as P&amp;NG…</translation>
    </message>
    <message>
        <source>Сохранить график вкладки в файл PNG</source>
        <translation>Save the plot of the tab as a PNG file</translation>
    </message>
    <message>
        <source>За&amp;крыть</source>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>&amp;Открыть файл…</source>
        <translation>Open a &amp;file…</translation>
    </message>
    <message>
        <source>Открыть таблицу: строки «аргумент, табуляция, запись» или запись DISHAS в JSON</source>
        <translation>Open a table: lines of “argument, tab, entry”, or a DISHAS record in JSON</translation>
    </message>
    <message>
        <source>&amp;Вставить из буфера</source>
        <translation>P&amp;aste from the clipboard</translation>
    </message>
    <message>
        <source>Взять таблицу из буфера обмена, куда её кладёт электронная таблица</source>
        <translation>Take the table from the clipboard, where a spreadsheet puts it</translation>
    </message>
    <message>
        <source>&amp;Пример: Маймонид</source>
        <translation>E&amp;xample: Maimonides</translation>
    </message>
    <message>
        <source>Таблица уравнения Солнца Маймонида, «Мишне Тора», Законы освящения месяца 13:4</source>
        <translation>Maimonides’s table of the Sun’s equation, Mishneh Torah, Kiddush ha-Hodesh 13:4</translation>
    </message>
    <message>
        <source>Прочитанная таблица</source>
        <translation>The table read</translation>
    </message>
    <message>
        <source>Подбор</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>q(x) = arctg(e sin(x + d) / (R + e cos(x + d))) + c или arcsin(e sin(x + d) / R) + c</source>
        <translation>q(x) = arctan(e sin(x + d) / (R + e cos(x + d))) + c or arcsin(e sin(x + d) / R) + c</translation>
    </message>
    <message>
        <source>&amp;Модель:</source>
        <translation>&amp;Model:</translation>
    </message>
    <message>
        <source>смещение &amp;аргумента d</source>
        <translation>displacement of the argument &amp;d</translation>
    </message>
    <message>
        <source>смещение з&amp;начений c</source>
        <translation>displacement of the entries &amp;c</translation>
    </message>
    <message>
        <source>Подбирать кроме e:</source>
        <translation>Fit besides e:</translation>
    </message>
    <message>
        <source>Радиус модели, частей</source>
        <translation>Radius of the model, parts</translation>
    </message>
    <message>
        <source>&amp;Радиус:</source>
        <translation>&amp;Radius:</translation>
    </message>
    <message>
        <source>Заявленный в источнике эксцентриситет e, частей</source>
        <translation>Eccentricity e that a source claims, parts</translation>
    </message>
    <message>
        <source>Заявленн&amp;ый e:</source>
        <translation>C&amp;laimed e:</translation>
    </message>
    <message>
        <source>Записи таблицы с остатками</source>
        <translation>The table&apos;s entries with their residues</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: %2</source>
        <translation>Could not open the file “%1”: %2</translation>
    </message>
    <message>
        <source>буфер обмена</source>
        <translation>clipboard</translation>
    </message>
    <message>
        <source>пример: Маймонид, «Мишне Тора», Законы освящения месяца 13:4</source>
        <translation>example: Maimonides, Mishneh Torah, Kiddush ha-Hodesh 13:4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Радиус должен быть больше 0.</source>
        <translation>The radius must be above 0.</translation>
    </message>
    <message>
        <source>Радиус — не число.</source>
        <translation>The radius is not a number.</translation>
    </message>
    <message>
        <source>Заявленный e должен быть от 0 до радиуса.</source>
        <translation>The claimed e must be from 0 to below the radius.</translation>
    </message>
    <message>
        <source>Заявленный e — не число.</source>
        <translation>The claimed e is not a number.</translation>
    </message>
    <message>
        <source>Подбор не удался: записи слишком велики.</source>
        <translation>The fit failed: the entries are too large.</translation>
    </message>
    <message>
        <source>Откройте файл, вставьте таблицу из буфера обмена (строки «аргумент, табуляция, запись», аргумент — средняя аномалия от апогея, запись — уравнение, в градусах или как 1;59) или возьмите пример.</source>
        <translation>Open a file, paste a table from the clipboard (lines of “argument, tab, entry”: the mean anomaly from the apogee and the equation, in degrees or as 1;59), or take the example.</translation>
    </message>
    <message>
        <source>Открыть таблицу</source>
        <translation>Open a table</translation>
    </message>
    <message>
        <source>Таблицы (*.tsv *.txt *.json);;Все файлы (*)</source>
        <translation>Tables (*.tsv *.txt *.json);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранить анализ таблицы</source>
        <translation>Save the analysis of the table</translation>
    </message>
    <message>
        <source>Разрядов в записях таблицы</source>
        <translation>Places of the table’s entries</translation>
    </message>
    <message>
        <source>Разрядов в &amp;таблице:</source>
        <translation>&amp;Places of the entries:</translation>
    </message>
    <message>
        <source>%1: записей %2, пропущено %3, разрядов в записях %4</source>
        <translation>%1: entries %2, missing %3, places of the entries %4</translation>
    </message>
    <message>
        <source>Простой эксцентр</source>
        <translation>Simple eccentric</translation>
    </message>
    <message>
        <source>Синусный вариант</source>
        <translation>Sine variant</translation>
    </message>
    <message>
        <source>По тексту</source>
        <translation>As written</translation>
    </message>
</context>
<context>
    <name>velkaris::TableFitPlot</name>
    <message>
        <source>Запись минус подобранная кривая, в единицах последнего знака; полоса — ±%1 ед.</source>
        <translation>Entry less the fitted curve, in units of the last place; the band: ±%1 units</translation>
    </message>
    <message>
        <source>Записи и подобранная кривая, градусы</source>
        <translation>Entries and the fitted curve, degrees</translation>
    </message>
    <message>
        <source>График остатков по аргументу</source>
        <translation>Plot of the residues by argument</translation>
    </message>
    <message>
        <source>График записей и подобранной кривой</source>
        <translation>Plot of the entries and the fitted curve</translation>
    </message>
    <message>
        <source>Аргумент %1: запись %2, по подобранному e %3, остаток %4 ед.</source>
        <translation>Argument %1: entry %2, by the fitted e %3, residue %4 units</translation>
    </message>
    <message>
        <source>, отмечена</source>
        <translation>, flagged</translation>
    </message>
    <message>
        <source>Аргумент, средняя аномалия от апогея, градусы</source>
        <translation>Argument, the mean anomaly from the apogee, degrees</translation>
    </message>
    <message>
        <source>; e = %1</source>
        <translation>; e = %1</translation>
    </message>
</context>
<context>
    <name>velkaris::YearPlot</name>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
</context>
</TS>
