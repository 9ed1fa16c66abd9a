<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>skin::FrequencyPlot</name>
    <message>
        <source>пластина</source>
        <translation>slab</translation>
    </message>
    <message>
        <source>провод</source>
        <translation>wire</translation>
    </message>
    <message>
        <source>f = %1 Гц, R/δ = %2</source>
        <translation>f = %1 Hz, R/δ = %2</translation>
    </message>
    <message>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <source>приближения</source>
        <translation>approximations</translation>
    </message>
</context>
<context>
    <name>skin::MainWindow</name>
    <message>
        <source>σ = %1 См/м, μ = %2 (при 20 °C)</source>
        <translation>σ = %1 S/m, μ = %2 (at 20 °C)</translation>
    </message>
    <message>
        <source>%1
Источник: %2</source>
        <translation>%1
Source: %2</translation>
    </message>
    <message>
        <source>%1. Источник: %2</source>
        <translation>%1. Source: %2</translation>
    </message>
</context>
<context>
    <name>skin::Materials</name>
    <message>
        <source>Медь (отожжённая, 100 % IACS)</source>
        <translation>Copper (annealed, 100% IACS)</translation>
    </message>
    <message>
        <source>Международный стандарт отожжённой меди (IACS): 100 % IACS = 58,0 МСм/м (IEC 60028)</source>
        <translation>International Annealed Copper Standard (IACS): 100% IACS = 58.0 MS/m (IEC 60028)</translation>
    </message>
    <message>
        <source>Алюминий (электротехнический, 61 % IACS)</source>
        <translation>Aluminium (electrical grade, 61% IACS)</translation>
    </message>
    <message>
        <source>61 % IACS (электротехнический алюминий, сплав 1350)</source>
        <translation>61% IACS (electrical-grade aluminium, alloy 1350)</translation>
    </message>
    <message>
        <source>Серебро</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>ρ ≈ 1,59·10⁻⁸ Ом·м (CRC Handbook of Chemistry and Physics)</source>
        <translation>ρ ≈ 1.59·10⁻⁸ Ω·m (CRC Handbook of Chemistry and Physics)</translation>
    </message>
    <message>
        <source>Золото</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>ρ ≈ 2,44·10⁻⁸ Ом·м (CRC Handbook of Chemistry and Physics)</source>
        <translation>ρ ≈ 2.44·10⁻⁸ Ω·m (CRC Handbook of Chemistry and Physics)</translation>
    </message>
    <message>
        <source>Латунь</source>
        <translation>Brass</translation>
    </message>
    <message>
        <source>≈ 28 % IACS</source>
        <translation>≈ 28% IACS</translation>
    </message>
    <message>
        <source>Бронза фосфористая</source>
        <translation>Phosphor bronze</translation>
    </message>
    <message>
        <source>≈ 15 % IACS</source>
        <translation>≈ 15% IACS</translation>
    </message>
    <message>
        <source>Сталь малоуглеродистая</source>
        <translation>Low-carbon steel</translation>
    </message>
    <message>
        <source>ρ ≈ 1,43·10⁻⁷ Ом·м (AISI 1010)</source>
        <translation>ρ ≈ 1.43·10⁻⁷ Ω·m (AISI 1010)</translation>
    </message>
    <message>
        <source>μ = 100 — учебное значение для слабого поля: магнитная проницаемость стали зависит от поля и падает с ростом частоты</source>
        <translation>μ = 100 is a teaching value for a weak field: the permeability of steel depends on the field and falls as the frequency rises</translation>
    </message>
    <message>
        <source>Сталь нержавеющая (аустенитная)</source>
        <translation>Stainless steel (austenitic)</translation>
    </message>
    <message>
        <source>ρ ≈ 6,9·10⁻⁷ Ом·м (AISI 304)</source>
        <translation>ρ ≈ 6.9·10⁻⁷ Ω·m (AISI 304)</translation>
    </message>
    <message>
        <source>Нихром</source>
        <translation>Nichrome</translation>
    </message>
    <message>
        <source>ρ ≈ 1,10·10⁻⁶ Ом·м (сплав Х20Н80)</source>
        <translation>ρ ≈ 1.10·10⁻⁶ Ω·m (alloy NiCr 80/20)</translation>
    </message>
</context>
<context>
    <name>skin::Numbers</name>
    <message>
        <source>,</source>
        <extracomment>The decimal separator of the numbers the program shows: &quot;.&quot; in English.</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>skin::Picture</name>
    <message>
        <source>отставание фазы, °</source>
        <translation>phase lag, °</translation>
    </message>
    <message>
        <source>плоский проводник</source>
        <translation>flat conductor</translation>
    </message>
    <message>
        <source>цилиндрический проводник</source>
        <translation>cylindrical conductor</translation>
    </message>
    <message>
        <source>t = %1 с</source>
        <translation>t = %1 s</translation>
    </message>
    <message>
        <source>кадр %1</source>
        <translation>frame %1</translation>
    </message>
    <message>
        <source>|J|/|J(R)|: амплитуда плотности тока</source>
        <translation>|J|/|J(R)|: current density amplitude</translation>
    </message>
    <message>
        <source>|J|²/|J(R)|²: плотность потерь</source>
        <translation>|J|²/|J(R)|²: loss density</translation>
    </message>
    <message>
        <source>плоский</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>цилиндрический</source>
        <translation>cylindrical</translation>
    </message>
</context>
<context>
    <name>skin::Quantities</name>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>skin::Results</name>
    <message>
        <source>Глубина скин-слоя d= %1 мм</source>
        <translation>Skin depth d= %1 mm</translation>
    </message>
    <message>
        <source>Отношение d/R= %1</source>
        <translation>Ratio d/R= %1</translation>
    </message>
    <message>
        <source> R/d= %1</source>
        <translation> R/d= %1</translation>
    </message>
    <message>
        <source> EzMax_p= %1 В/м</source>
        <translation> EzMax_p= %1 V/m</translation>
    </message>
    <message>
        <source> EzMax_c= %1 В/м</source>
        <translation> EzMax_c= %1 V/m</translation>
    </message>
</context>
<context>
    <name>skin::SwitchOnPlot</name>
    <message>
        <source>пластина</source>
        <translation>slab</translation>
    </message>
    <message>
        <source>провод</source>
        <translation>wire</translation>
    </message>
    <message>
        <source>амплитуда переменного тока при δ = √(t/μ₀μσ)</source>
        <translation>AC amplitude with δ = √(t/μ₀μσ)</translation>
    </message>
    <message>
        <source>E/E₌ на поверхности</source>
        <translation>E/E₌ at the surface</translation>
    </message>
</context>
<context>
    <name>skin::TubePicture</name>
    <message>
        <source>|J|/|J(%1)|: амплитуда плотности тока</source>
        <translation>|J|/|J(%1)|: current density amplitude</translation>
    </message>
    <message>
        <source>|J|²/|J(%1)|²: плотность потерь</source>
        <translation>|J|²/|J(%1)|²: loss density</translation>
    </message>
    <message>
        <source>E в момент t</source>
        <translation>E at time t</translation>
    </message>
    <message>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <source>R~ / R= сплошного провода</source>
        <translation>R~ / R= of the solid wire</translation>
    </message>
    <message>
        <source>сплошной провод</source>
        <translation>solid wire</translation>
    </message>
    <message>
        <source>одиночная труба</source>
        <translation>isolated tube</translation>
    </message>
    <message>
        <source>внешний проводник коаксиальной линии</source>
        <translation>outer conductor of a coaxial line</translation>
    </message>
</context>
<context>
    <name>skin::WindingPicture</name>
    <message>
        <source>H/H₁ в этот момент</source>
        <translation>H/H₁ at this instant</translation>
    </message>
    <message>
        <source>|H|/H₁, амплитуда</source>
        <translation>|H|/H₁, amplitude</translation>
    </message>
    <message>
        <source>ср.</source>
        <translation>mean</translation>
    </message>
    <message>
        <source>потери слоя / потери при постоянном токе; обмотка (среднее): R~/R= = %1</source>
        <translation>layer loss / DC loss; winding (mean): R~/R= = %1</translation>
    </message>
    <message>
        <source>слой</source>
        <translation>layer</translation>
    </message>
    <message>
        <source>J/Jmax: ωt = %1, кадр %2</source>
        <translation>J/Jmax: ωt = %1, frame %2</translation>
    </message>
    <message>
        <source>|J|/Jmax, амплитуда</source>
        <translation>|J|/Jmax, amplitude</translation>
    </message>
    <message>
        <source>R~/R= обмотки</source>
        <translation>R~/R= of the winding</translation>
    </message>
    <message>
        <source>наименьшее R~/Δ: Δ = %1</source>
        <translation>minimum of R~/Δ: Δ = %1</translation>
    </message>
</context>
</TS>
