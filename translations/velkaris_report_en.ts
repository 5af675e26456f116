<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>OrbitSteps</name>
    <message>
        <source>Весна, дни</source>
        <translation>Spring, days</translation>
    </message>
    <message>
        <source>Лето, дни</source>
        <translation>Summer, days</translation>
    </message>
    <message>
        <source>Длина года, дни</source>
        <translation>Length of the year, days</translation>
    </message>
    <message>
        <source>Дуга весны 1-2, град</source>
        <translation>Arc of spring 1-2, degrees</translation>
    </message>
    <message>
        <source>Дуга лета 2-3, град</source>
        <translation>Arc of summer 2-3, degrees</translation>
    </message>
    <message>
        <source>Alfa+ = дуга 1C, град</source>
        <translation>Alfa+, arc 1-C, degrees</translation>
    </message>
    <message>
        <source>Alfa- = дуга d2, град</source>
        <translation>Alfa-, arc d-2, degrees</translation>
    </message>
    <message>
        <source>sin(Alfa+) = 1K = O-E</source>
        <translation>sin(Alfa+) = 1K = O-E</translation>
    </message>
    <message>
        <source>sin(Alfa-) = 2N = T-E</source>
        <translation>sin(Alfa-) = 2N = T-E</translation>
    </message>
    <message>
        <source>tg(AlfaA)</source>
        <translation>tan(AlfaA)</translation>
    </message>
    <message>
        <source>AlfaA = угол 1TA, град</source>
        <translation>AlfaA, angle 1TA, degrees</translation>
    </message>
    <message>
        <source>Eks2 = эксцентриситет T-O</source>
        <translation>Eks2, eccentricity T-O</translation>
    </message>
    <message>
        <source>Eks = половина Eks2</source>
        <translation>Eks, half of Eks2</translation>
    </message>
    <message>
        <source>весна° = весна × 360° / год</source>
        <translation>spring° = spring × 360° / year</translation>
    </message>
    <message>
        <source>лето° = лето × 360° / год</source>
        <translation>summer° = summer × 360° / year</translation>
    </message>
    <message>
        <source>весна = год × весна° / 360°</source>
        <translation>spring = year × spring° / 360°</translation>
    </message>
    <message>
        <source>лето = год × лето° / 360°</source>
        <translation>summer = year × summer° / 360°</translation>
    </message>
    <message>
        <source>Alfa+ = (весна + лето − 180°) / 2</source>
        <translation>Alfa+ = (spring + summer − 180°) / 2</translation>
    </message>
    <message>
        <source>Alfa- = весна − 90° − Alfa+</source>
        <translation>Alfa- = spring − 90° − Alfa+</translation>
    </message>
    <message>
        <source>O-E = sin(Alfa+ × Pi / 180°)</source>
        <translation>O-E = sin(Alfa+ × Pi / 180°)</translation>
    </message>
    <message>
        <source>T-E = sin(Alfa- × Pi / 180°)</source>
        <translation>T-E = sin(Alfa- × Pi / 180°)</translation>
    </message>
    <message>
        <source>T-E = 0: линия апсид на линии солнцестояний, AlfaA = 90°</source>
        <translation>T-E = 0: the line of apsides is the line of the solstices, AlfaA = 90°</translation>
    </message>
    <message>
        <source>T-E = 0: Eks2 = O-E</source>
        <translation>T-E = 0: Eks2 = O-E</translation>
    </message>
    <message>
        <source>O-E = 0: Eks2 = T-E</source>
        <translation>O-E = 0: Eks2 = T-E</translation>
    </message>
    <message>
        <source>Eks2 = O-E / sin(AlfaA × Pi / 180°)</source>
        <translation>Eks2 = O-E / sin(AlfaA × Pi / 180°)</translation>
    </message>
    <message>
        <source>Eks = Eks2 / 2</source>
        <translation>Eks = Eks2 / 2</translation>
    </message>
    <message>
        <source>дано</source>
        <translation>given</translation>
    </message>
    <message>
        <source>tg(AlfaA) = O-E / T-E</source>
        <translation>tan(AlfaA) = O-E / T-E</translation>
    </message>
    <message>
        <source>T-E = 0: деление на нуль, в поле 0</source>
        <translation>T-E = 0: division by zero, the field shows 0</translation>
    </message>
    <message>
        <source>AlfaA = arctg(tg AlfaA) × 180° / Pi, плюс 180°, если результат отрицателен</source>
        <translation>AlfaA = arctan(tan AlfaA) × 180° / Pi, plus 180° if negative</translation>
    </message>
    <message>
        <source>arctg(%1) × 180 / %2</source>
        <translation>arctan(%1) × 180 / %2</translation>
    </message>
</context>
<context>
    <name>PtolemyRoute</name>
    <message>
        <source>Дуга весны</source>
        <translation>Arc of spring</translation>
    </message>
    <message>
        <source>Дуга лета</source>
        <translation>Arc of summer</translation>
    </message>
    <message>
        <source>Сумма дуг</source>
        <translation>Sum of the arcs</translation>
    </message>
    <message>
        <source>Избыток над 180°</source>
        <translation>Excess over 180°</translation>
    </message>
    <message>
        <source>Хорда избытка</source>
        <translation>Chord of the excess</translation>
    </message>
    <message>
        <source>O-E</source>
        <translation>O-E</translation>
    </message>
    <message>
        <source>Alfa+</source>
        <translation>Alfa+</translation>
    </message>
    <message>
        <source>Alfa-</source>
        <translation>Alfa-</translation>
    </message>
    <message>
        <source>Удвоенная Alfa-</source>
        <translation>Twice Alfa-</translation>
    </message>
    <message>
        <source>Хорда удвоенной Alfa-</source>
        <translation>Chord of twice Alfa-</translation>
    </message>
    <message>
        <source>T-E</source>
        <translation>T-E</translation>
    </message>
    <message>
        <source>Эксцентриситет T-O</source>
        <translation>Eccentricity T-O</translation>
    </message>
    <message>
        <source>T-E при T-O = 120</source>
        <translation>T-E, in parts of which T-O is 120</translation>
    </message>
    <message>
        <source>Угол TOE</source>
        <translation>Angle TOE</translation>
    </message>
    <message>
        <source>Долгота апогея</source>
        <translation>Longitude of the apogee</translation>
    </message>
    <message>
        <source>Дуга осени</source>
        <translation>Arc of autumn</translation>
    </message>
    <message>
        <source>Дуга зимы</source>
        <translation>Arc of winter</translation>
    </message>
    <message>
        <source>Осень, дни</source>
        <translation>Autumn, days</translation>
    </message>
    <message>
        <source>Зима, дни</source>
        <translation>Winter, days</translation>
    </message>
    <message>
        <source>Эксцентриситет в частях 120</source>
        <translation>Eccentricity in parts of 120</translation>
    </message>
    <message>
        <source>Наибольшее уравнение</source>
        <translation>Greatest equation of anomaly</translation>
    </message>
    <message>
        <source>дуга больше 180°, вне таблицы хорд</source>
        <translation>arc above 180°, beyond the table of chords</translation>
    </message>
    <message>
        <source>хорда больше 120, вне таблицы хорд</source>
        <translation>chord above 120, beyond the table of chords</translation>
    </message>
    <message>
        <source>деление на нуль</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>число слишком велико</source>
        <translation>number too large</translation>
    </message>
    <message>
        <source>дуга не больше 0°, такого времени года не бывает</source>
        <translation>an arc of 0° or less, which no season has</translation>
    </message>
    <message>
        <source>дуга не меньше 180°, противоположному времени года не остаётся дуги (эксцентриситет не меньше радиуса)</source>
        <translation>an arc of 180° or more, which leaves the opposite season none (an eccentricity of the whole radius or more)</translation>
    </message>
    <message>
        <source>Дуга, стягиваемая хордой T-E</source>
        <translation>Arc subtended by T-E</translation>
    </message>
    <message>
        <source>Дуга, стягиваемая хордой эксцентриситета</source>
        <translation>Arc subtended by the eccentricity</translation>
    </message>
    <message>
        <source>Средняя аномалия при наибольшем уравнении</source>
        <translation>Mean anomaly at the greatest equation of anomaly</translation>
    </message>
</context>
<context>
    <name>StepTables</name>
    <message>
        <source>год в 0 дней</source>
        <translation>a year of 0 days</translation>
    </message>
    <message>
        <source>переполнение или деление на нуль</source>
        <translation>overflow or division by zero</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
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
        <source>По Птолемею</source>
        <translation>Ptolemy’s route</translation>
    </message>
    <message>
        <source>Точно</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>В источнике</source>
        <translation>Printed in the source</translation>
    </message>
    <message>
        <source>дни: весна %1, лето %2, год %3</source>
        <translation>days: spring %1, summer %2, year %3</translation>
    </message>
    <message>
        <source>углы: весна %1°, лето %2°, год %3 дн.</source>
        <translation>arcs: spring %1°, summer %2°, year %3 d</translation>
    </message>
    <message>
        <source>не определено: круг концентричен при этой точности</source>
        <translation>undefined: the circle is concentric at this precision</translation>
    </message>
    <message>
        <source> (египетских лет %1, дней %2)</source>
        <translation> (%1 Egyptian years and %2 days)</translation>
    </message>
</context>
<context>
    <name>SunModelFailure</name>
    <message>
        <source>Нет модели: эксцентриситет расчёта не меньше 60 частей.</source>
        <translation>No model: the calculation’s eccentricity is not below 60 parts.</translation>
    </message>
    <message>
        <source>Нет модели: год расчёта — не от 1 до 10000 дней.</source>
        <translation>No model: the calculation’s year is not 1 to 10000 days.</translation>
    </message>
    <message>
        <source>Нет модели: апогей расчёта не меньше 1000000° по величине.</source>
        <translation>No model: the calculation’s apogee is not below 1000000° in size.</translation>
    </message>
    <message>
        <source>Нет модели: расчёт дал бесконечные значения.</source>
        <translation>No model: the calculation gave infinite values.</translation>
    </message>
</context>
<context>
    <name>SunRoute</name>
    <message>
        <source>Дней от эпохи</source>
        <translation>Days since the epoch</translation>
    </message>
    <message>
        <source>Среднее движение за день</source>
        <translation>Mean daily motion</translation>
    </message>
    <message>
        <source>Среднее движение за это время</source>
        <translation>Mean motion in the interval</translation>
    </message>
    <message>
        <source>Средняя долгота в эпоху</source>
        <translation>Mean longitude at the epoch</translation>
    </message>
    <message>
        <source>Средняя долгота</source>
        <translation>Mean longitude</translation>
    </message>
    <message>
        <source>Долгота апогея</source>
        <translation>Longitude of the apogee</translation>
    </message>
    <message>
        <source>Аномалия от апогея</source>
        <translation>Anomaly from the apogee</translation>
    </message>
    <message>
        <source>Уравнение аномалии по формуле</source>
        <translation>Equation of anomaly by the formula</translation>
    </message>
    <message>
        <source>Истинная долгота</source>
        <translation>True longitude</translation>
    </message>
    <message>
        <source>Уравнение аномалии по таблице</source>
        <translation>Equation of anomaly from the table</translation>
    </message>
    <message>
        <source>Истинная долгота по таблице</source>
        <translation>True longitude by the table</translation>
    </message>
    <message>
        <source>Часов после полудня</source>
        <translation>Hours after noon</translation>
    </message>
</context>
<context>
    <name>TableFitReport</name>
    <message>
        <source>Аргумент</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>По подобранному e</source>
        <translation>By the fitted e</translation>
    </message>
    <message>
        <source>Остаток, ед.</source>
        <translation>Residue, units</translation>
    </message>
    <message>
        <source>По заявленному e</source>
        <translation>By the claimed e</translation>
    </message>
    <message>
        <source>Остаток по заявленному e, ед.</source>
        <translation>Residue by the claimed e, units</translation>
    </message>
    <message>
        <source>Отметка</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>пропуск</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>отмечена</source>
        <translation>flagged</translation>
    </message>
    <message>
        <source>простой эксцентр: q(x) = arctg(e sin(x + d) / (R + e cos(x + d))) + c</source>
        <translation>the simple eccentric: q(x) = arctan(e sin(x + d) / (R + e cos(x + d))) + c</translation>
    </message>
    <message>
        <source>синусный вариант: q(x) = arcsin(e sin(x + d) / R) + c</source>
        <translation>the sine variant: q(x) = arcsin(e sin(x + d) / R) + c</translation>
    </message>
    <message>
        <source>Аргументы охватывают лишь %1°, меньше 90°: e определён плохо.</source>
        <translation>The arguments span only %1°, less than 90°: e is poorly determined.</translation>
    </message>
    <message>
        <source>Остатки больше 1,5 ед. остаются и при %1 исключённых записях из %2: таблица не следует модели ни при каком e или не на всём своём протяжении.</source>
        <translation>Residues above 1.5 units remain with %1 of the %2 entries left out: the table is the model&apos;s at no e, or not over its whole span.</translation>
    </message>
    <message>
        <source>строка %1: </source>
        <translation>line %1: </translation>
    </message>
    <message>
        <source>в записи DISHAS %1</source>
        <translation>in the DISHAS record, %1</translation>
    </message>
    <message>
        <source>запись %1 — не число</source>
        <translation>the entry %1 is not a number</translation>
    </message>
    <message>
        <source>аргумент %1 — не число</source>
        <translation>the argument %1 is not a number</translation>
    </message>
    <message>
        <source>аргумент %1 вне промежутка от 0 до 360°</source>
        <translation>the argument %1 is outside 0° to 360°</translation>
    </message>
    <message>
        <source>полей %1, а читаются аргумент и запись, остальные должны быть пусты</source>
        <translation>%1 fields, where the argument and the entry are read and any more must be empty</translation>
    </message>
    <message>
        <source>поле %1 открывает кавычки и не закрывает их</source>
        <translation>field %1 opens a quote that is never closed</translation>
    </message>
    <message>
        <source>поле %1 продолжается после закрывающей кавычки</source>
        <translation>field %1 goes on after its closing quote</translation>
    </message>
    <message>
        <source>запись длиннее 1 МиБ</source>
        <translation>a record longer than 1 MiB</translation>
    </message>
    <message>
        <source>таблица длиннее 64 МиБ</source>
        <translation>the table is longer than 64 MiB</translation>
    </message>
    <message>
        <source>запись DISHAS — не JSON: %1</source>
        <translation>the DISHAS record is no JSON: %1</translation>
    </message>
    <message>
        <source>в записи DISHAS нет %1</source>
        <translation>the DISHAS record lacks %1</translation>
    </message>
    <message>
        <source> %1 — не число знаков от 0 до 5</source>
        <translation> %1 is no count of places from 0 to 5</translation>
    </message>
    <message>
        <source> %1 — не разряд: целое число, после первого меньше 60</source>
        <translation> %1 is no place: a whole number, below 60 after the first</translation>
    </message>
    <message>
        <source> %1 со знаком, а знак бывает лишь у первого разряда</source>
        <translation> %1 has a sign, which only the first place of a value may have</translation>
    </message>
    <message>
        <source> — знаков %1, а entry_significant_fractional_place говорит иное</source>
        <translation> has %1 places, where entry_significant_fractional_place says otherwise</translation>
    </message>
    <message>
        <source> %1 — ни 1, ни -1</source>
        <translation> %1 is neither 1 nor -1</translation>
    </message>
    <message>
        <source>в записи DISHAS записей %1, не столько, сколько аргументов</source>
        <translation>the DISHAS record has %1 entries, not as many as its arguments</translation>
    </message>
    <message>
        <source> %1 не читается: читаются лишь шестидесятеричные записи</source>
        <translation> %1 is not read: only sexagesimal entries are</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>для подбора %1 нужно не меньше %2 записей, а в таблице %3</source>
        <translation>fitting %1 needs at least %2 entries; the table has %3</translation>
    </message>
    <message>
        <source>записи не определяют %1: их аргументов слишком мало, или все они — 0 и 180°</source>
        <translation>the entries do not determine %1: their arguments are too few, or all at 0° and 180°</translation>
    </message>
    <message>
        <source>e = %1 частей радиуса %2 (%3 ± %4); по всем записям, до исключения отмеченных: %5.</source>
        <translation>e = %1 parts of a radius of %2 (%3 ± %4); from all the entries, before the flagged ones were left out: %5.</translation>
    </message>
    <message>
        <source>Наибольшее уравнение %1 (%2°) при аргументе %3 (%4°).</source>
        <translation>The greatest equation %1 (%2°) at the argument %3 (%4°).</translation>
    </message>
    <message>
        <source>Смещение аргумента d = %1° ± %2°.</source>
        <translation>The displacement of the argument d = %1° ± %2°.</translation>
    </message>
    <message>
        <source>Смещение значений c = %1° ± %2°.</source>
        <translation>The displacement of the entries c = %1° ± %2°.</translation>
    </message>
    <message>
        <source>Остатки в единицах последнего знака (%1): среднеквадратичный %2, наибольший %3.</source>
        <translation>Residues in units of the last place (%1): root mean square %2, largest %3.</translation>
    </message>
    <message>
        <source>Ни одна запись не отмечена: все остатки не больше 1,5 ед.</source>
        <translation>No entry is flagged: every residue is 1.5 units or less.</translation>
    </message>
    <message>
        <source>Отмечены как описки (остаток больше 1,5 ед.) и не вошли в подбор записи при аргументах %1.</source>
        <translation>Flagged as scribal errors (a residue above 1.5 units) and left out of the fit: the entries at the arguments %1.</translation>
    </message>
    <message>
        <source>Заявленный e = %1 (%2): среднеквадратичный остаток %3 ед.</source>
        <translation>The claimed e = %1 (%2): a root mean square residue of %3 units.</translation>
    </message>
    <message>
        <source>Анализ таблицы уравнения</source>
        <translation>Analysis of a table of the equation</translation>
    </message>
    <message>
        <source>стандартный ввод</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1 (DISHAS: %2)</source>
        <translation>%1 (DISHAS: %2)</translation>
    </message>
    <message>
        <source>десятичных знаков %1</source>
        <translation>decimals: %1</translation>
    </message>
    <message>
        <source>Таблица: %1; записей %2, пропущено %3; %4, единица последнего знака %5; знак записей до 180° — %6.</source>
        <translation>The table: %1; entries %2, missing %3; %4, the unit of the last place %5; the sign of the entries below 180°: %6.</translation>
    </message>
    <message>
        <source>Модель: знак × q(x), %1; R = %2; подбираются %3, остальное равно 0.</source>
        <translation>The model: the sign × q(x), %1; R = %2; fitted: %3, the rest held at 0.</translation>
    </message>
    <message>
        <source>Метод: наименьшие квадраты остатков в единицах последнего знака (Левенберг — Марквардт), начиная с e₀ = R sin(наибольшая |запись|). Запись с наибольшим остатком больше 1,5 ед. отмечается и исключается, и подбор повторяется, начиная с прежнего, пока такие остатки есть и исключено меньше трети записей.</source>
        <translation>The method: least squares of the residues in units of the last place (Levenberg–Marquardt), from e₀ = R sin(the greatest |entry|). The entry with the largest residue above 1.5 units is flagged and left out, and the fit is repeated from the one before, while there are such residues and fewer than a third of the entries are out.</translation>
    </message>
    <message>
        <source>Запись при аргументе %1 (%2) отмечена: её остаток %3 ед. по величине больше 1,5; подбор повторяется без неё.</source>
        <translation>The entry at the argument %1 (%2) is flagged: its residue of %3 units is above 1.5 in size; the fit is repeated without it.</translation>
    </message>
    <message>
        <source>Подбор %1 по %2 записям. Начало: %3, сумма квадратов %4.</source>
        <translation>Fit %1 to %2 entries. Start: %3, sum of squares %4.</translation>
    </message>
    <message>
        <source>Итерация %1: %2, сумма квадратов %3.</source>
        <translation>Iteration %1: %2, sum of squares %3.</translation>
    </message>
    <message>
        <source>разрядов после точки с запятой %1</source>
        <translation>places after the semicolon: %1</translation>
    </message>
</context>
<context>
    <name>TheoryReport</name>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>В шестидесятеричных разрядах</source>
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Точно</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>%1: движение за сутки</source>
        <translation>%1: mean daily motion</translation>
    </message>
    <message>
        <source>%1: движение за это время</source>
        <translation>%1: mean motion in the interval</translation>
    </message>
    <message>
        <source>%1: за %2 дн. × %3</source>
        <translation>%1: %2 days × %3</translation>
    </message>
    <message>
        <source>%1: за %2 ч</source>
        <translation>%1: %2 hours</translation>
    </message>
    <message>
        <source>%1: сумма, без полных кругов</source>
        <translation>%1: the sum, less whole circles</translation>
    </message>
    <message>
        <source>Полных дней от эпохи</source>
        <translation>Whole days since the era</translation>
    </message>
    <message>
        <source>Дней от эпохи</source>
        <translation>Days since the era</translation>
    </message>
    <message>
        <source>Среднее Солнце</source>
        <translation>Mean Sun</translation>
    </message>
    <message>
        <source>Средняя долгота в эпоху</source>
        <translation>Mean longitude at the era</translation>
    </message>
    <message>
        <source>Средняя долгота</source>
        <translation>Mean longitude</translation>
    </message>
    <message>
        <source>Апогей</source>
        <translation>Apogee</translation>
    </message>
    <message>
        <source>Апогей в эпоху</source>
        <translation>Apogee at the era</translation>
    </message>
    <message>
        <source>Долгота апогея</source>
        <translation>Longitude of the apogee</translation>
    </message>
    <message>
        <source>Аномалия (от апогея)</source>
        <translation>Anomaly (from the apogee)</translation>
    </message>
    <message>
        <source>Аномалия, округлённая до градуса</source>
        <translation>Anomaly rounded to a whole degree</translation>
    </message>
    <message>
        <source>Аргумент таблицы: 360° − аномалия</source>
        <translation>Argument of the table: 360° − anomaly</translation>
    </message>
    <message>
        <source>Строка таблицы %1°</source>
        <translation>Row %1° of the table</translation>
    </message>
    <message>
        <source>Уравнение по таблице, прибавляется</source>
        <translation>Equation from the table, added</translation>
    </message>
    <message>
        <source>Уравнение по таблице, вычитается</source>
        <translation>Equation from the table, subtracted</translation>
    </message>
    <message>
        <source>Уравнение аномалии по эксцентриситету</source>
        <translation>Equation of anomaly by the eccentricity</translation>
    </message>
    <message>
        <source>Истинная долгота</source>
        <translation>True longitude</translation>
    </message>
    <message>
        <source>Солнце на дату: %1</source>
        <translation>The Sun on a date: %1</translation>
    </message>
    <message>
        <source>Момент: %1; теория: %2.</source>
        <translation>Instant: %1; theory: %2.</translation>
    </message>
    <message>
        <source>Источник: %1.</source>
        <translation>Source: %1.</translation>
    </message>
    <message>
        <source>Разрядов после точки с запятой: %1, значения округлены до ближайшего.</source>
        <translation>Places after the semicolon: %1, each value rounded to the nearest.</translation>
    </message>
    <message>
        <source>Разрядов после точки с запятой: %1, значения отсечены.</source>
        <translation>Places after the semicolon: %1, each value truncated.</translation>
    </message>
    <message>
        <source>строка %1: </source>
        <translation>line %1: </translation>
    </message>
    <message>
        <source>%1 не открывается: %2</source>
        <translation>%1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>файл длиннее 1 МиБ</source>
        <translation>the file is longer than 1 MiB</translation>
    </message>
    <message>
        <source>текст не в UTF-8</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <source>%1 — не строка КЛЮЧ = ЗНАЧЕНИЕ</source>
        <translation>%1 is no KEY = VALUE line</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>unknown key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 задан повторно, впервые в строке %2</source>
        <translation>%1 is given again, first on line %2</translation>
    </message>
    <message>
        <source>у %1 нет значения</source>
        <translation>%1 has no value</translation>
    </message>
    <message>
        <source>key %1 — не латинские буквы, цифры и _</source>
        <translation>key %1 is not ASCII letters, digits and _</translation>
    </message>
    <message>
        <source>%1 %2 — не число</source>
        <translation>%1 %2 is not a valid number</translation>
    </message>
    <message>
        <source>whole_days %1 — ни yes, ни no</source>
        <translation>whole_days %1 is neither yes nor no</translation>
    </message>
    <message>
        <source>argument %1 — ни interpolated, ни whole_degree</source>
        <translation>argument %1 is neither interpolated nor whole_degree</translation>
    </message>
    <message>
        <source>%1: движение задаётся либо за сутки, либо суммами за периоды, но не тем и другим</source>
        <translation>%1: a motion is given by its rate a day or by its period sums, not by both</translation>
    </message>
    <message>
        <source>eccentricity %1 — не от 0 до меньшего, чем радиус</source>
        <translation>eccentricity %1 is not from 0 to less than the radius</translation>
    </message>
    <message>
        <source>radius %1 — не больше 0</source>
        <translation>radius %1 is not above 0</translation>
    </message>
    <message>
        <source>уравнение задаётся либо eccentricity, либо equation_table, но не обоими</source>
        <translation>the equation is given by eccentricity or by equation_table, not by both</translation>
    </message>
    <message>
        <source>%1 задаётся вместе с %2</source>
        <translation>%1 goes with %2</translation>
    </message>
    <message>
        <source>equation_table %1 не открывается: %2</source>
        <translation>equation_table %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>в equation_table %1 нет записей</source>
        <translation>equation_table %1 has no entries</translation>
    </message>
    <message>
        <source>в файле нет ни eccentricity, ни equation_table</source>
        <translation>the file gives neither eccentricity nor equation_table</translation>
    </message>
    <message>
        <source>в файле нет ни mean_motion, ни mean_motion_N</source>
        <translation>the file gives neither mean_motion nor mean_motion_N</translation>
    </message>
    <message>
        <source>в файле нет %1</source>
        <translation>the file lacks %1</translation>
    </message>
    <message>
        <source>mean_motion %1 — не от 0,036 до 360° в сутки, не год от 1 до 10000 дней</source>
        <translation>mean_motion %1 is not from 0.036 to 360 degrees a day, a year of 1 to 10000 days</translation>
    </message>
    <message>
        <source>%1 %2 — не меньше 1000000° по величине</source>
        <translation>%1 %2 is not below 1000000 degrees in size</translation>
    </message>
    <message>
        <source>%1 задана без %2: суммы идут от 10000 дней вниз без пропусков</source>
        <translation>%1 is given without %2: the sums run from the 10000 days&apos; down with no gap</translation>
    </message>
    <message>
        <source>в equation_table %1 две записи при аргументе %2</source>
        <translation>equation_table %1 has two entries at the argument %2</translation>
    </message>
</context>
<context>
    <name>WorkedSolution</name>
    <message>
        <source>Ход вычисления</source>
        <translation>Worked solution</translation>
    </message>
    <message>
        <source>Ход вычисления по Птолемею</source>
        <translation>Worked solution by Ptolemy’s route</translation>
    </message>
    <message>
        <source>Данные: %1; источник: %2.</source>
        <translation>Data: %1; source: %2.</translation>
    </message>
    <message>
        <source>Шаг «%1» не вычислен: %2</source>
        <translation>Step “%1” not computed: %2</translation>
    </message>
    <message>
        <source>Шаг «%1»: %2. Дальше не вычисляется</source>
        <translation>Step “%1”: %2. The calculation stops here</translation>
    </message>
    <message>
        <source>Солнце на дату по Птолемею</source>
        <translation>The Sun on a date by Ptolemy</translation>
    </message>
    <message>
        <source>Момент: %1; модель: %2.</source>
        <translation>Instant: %1; model: %2.</translation>
    </message>
    <message>
        <source>таблицы Птолемея</source>
        <translation>Ptolemy’s tables</translation>
    </message>
    <message>
        <source>Разрядов после точки с запятой: %1, каждый шаг округлён до ближайшего; уравнение аномалии по формуле и по таблице Альмагеста (III.6).</source>
        <translation>Places after the semicolon: %1, every step rounded to the nearest; the equation of anomaly by its formula and from the Almagest’s table (III.6).</translation>
    </message>
    <message>
        <source>Разрядов после точки с запятой: %1, каждый шаг отсечён; уравнение аномалии по формуле и по таблице Альмагеста (III.6).</source>
        <translation>Places after the semicolon: %1, every step truncated; the equation of anomaly by its formula and from the Almagest’s table (III.6).</translation>
    </message>
    <message>
        <source>Разрядов после точки с запятой: %1, каждый шаг округлён до ближайшего; хорды и дуги взяты из таблицы хорд Альмагеста (I.11).</source>
        <translation>Places after the semicolon: %1, every step rounded to the nearest; chords and arcs from the Almagest’s table of chords (I.11).</translation>
    </message>
    <message>
        <source>Разрядов после точки с запятой: %1, каждый шаг отсечён; хорды и дуги взяты из таблицы хорд Альмагеста (I.11).</source>
        <translation>Places after the semicolon: %1, every step truncated; chords and arcs from the Almagest’s table of chords (I.11).</translation>
    </message>
</context>
</TS>
