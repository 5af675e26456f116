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
        <source>T-E = 0: частного нет, поле показывает 0</source>
        <translation>T-E = 0: undefined (division by zero), the field shows 0</translation>
    </message>
    <message>
        <source>T-E = 0: линия апсид на линии солнцестояний, AlfaA = 90°</source>
        <translation>T-E = 0: the line of apsides is the line of the solstices, AlfaA = 90°</translation>
    </message>
    <message>
        <source>AlfaA = arctg(tg AlfaA) × 180° / Pi, и 180° сверх того, если меньше нуля</source>
        <translation>AlfaA = arctan(tan AlfaA) × 180° / Pi, plus 180° if negative</translation>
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
        <translation>T-E, with T-O = 120</translation>
    </message>
    <message>
        <source>Дуга по хорде T-E</source>
        <translation>Arc subtended by T-E</translation>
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
        <translation>Eccentricity (hypotenuse 120)</translation>
    </message>
    <message>
        <source>Дуга по хорде эксцентриситета</source>
        <translation>Arc subtended by the eccentricity</translation>
    </message>
    <message>
        <source>Наибольшее уравнение</source>
        <translation>Greatest equation of anomaly</translation>
    </message>
    <message>
        <source>Средняя аномалия при нём</source>
        <translation>Mean anomaly at the greatest equation of anomaly</translation>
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
        <translation>Source</translation>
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
</context>
<context>
    <name>SunModelFailure</name>
    <message>
        <source>Нет модели: числа расчёта не конечны.</source>
        <translation>No model: the calculation’s figures are not finite.</translation>
    </message>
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
</context>
<context>
    <name>SunRoute</name>
    <message>
        <source>Дней от эпохи</source>
        <translation>Days since the epoch</translation>
    </message>
    <message>
        <source>И часов</source>
        <translation>And hours</translation>
    </message>
    <message>
        <source>Среднее движение за день</source>
        <translation>Mean motion in a day</translation>
    </message>
    <message>
        <source>Среднее движение за это время</source>
        <translation>Mean motion in that time</translation>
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
        <source>Знаков после точки с запятой: %1, каждый шаг округлён до ближайшего; хорды и дуги взяты из таблицы хорд Альмагеста (I.11).</source>
        <translation>Places after the semicolon: %1, every step rounded to the nearest; chords and arcs from the Almagest’s table of chords (I.11).</translation>
    </message>
    <message>
        <source>Знаков после точки с запятой: %1, каждый шаг отсечён; хорды и дуги взяты из таблицы хорд Альмагеста (I.11).</source>
        <translation>Places after the semicolon: %1, every step truncated; chords and arcs from the Almagest’s table of chords (I.11).</translation>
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
        <source>Знаков после точки с запятой: %1, каждый шаг округлён до ближайшего; уравнение аномалии по формуле и по таблице Альмагеста (III.6).</source>
        <translation>Places after the semicolon: %1, every step rounded to the nearest; the equation of anomaly by its formula and from the Almagest’s table (III.6).</translation>
    </message>
    <message>
        <source>Знаков после точки с запятой: %1, каждый шаг отсечён; уравнение аномалии по формуле и по таблице Альмагеста (III.6).</source>
        <translation>Places after the semicolon: %1, every step truncated; the equation of anomaly by its formula and from the Almagest’s table (III.6).</translation>
    </message>
    <message>
        <source>таблицы Птолемея</source>
        <translation>Ptolemy’s tables</translation>
    </message>
</context>
</TS>
