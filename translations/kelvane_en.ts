<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../app/u_frmMain.ui" line="+14"/>
        <source>Kelvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Antenna design parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Enter lowest frequency (f1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+45"/>
        <location line="+151"/>
        <source>99.999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-190"/>
        <source>14.15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+45"/>
        <location line="+145"/>
        <source>MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-177"/>
        <source>Enter highest frequency (f2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>21.20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Antenna wire diameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>9.99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>2.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Antenna heigth over ground:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>99.9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>6.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+689"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+39"/>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-792"/>
        <source>Trap parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Trap resonance frequency (f0):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Trap capcacitor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>pF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Required inductance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+541"/>
        <location line="+39"/>
        <location line="+39"/>
        <location line="+39"/>
        <source>999.99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-645"/>
        <source>µH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Assumed Q:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>200.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Intermediate calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Values at f1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Values at f2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Series resistance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+29"/>
        <source>-99.999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+29"/>
        <location line="+42"/>
        <location line="+29"/>
        <location line="+45"/>
        <location line="+160"/>
        <location line="+42"/>
        <source>Ω</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-305"/>
        <source>Reactance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+29"/>
        <source>-999.999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Z0 of antenna wire:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>-9999.9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>575.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Trial and error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>B in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Residual:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>-99.99999999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Trap reactance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+42"/>
        <location line="+42"/>
        <source>-9999.999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Reactance at trap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Reactance difference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Antenna dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>S1, distance from feedpoint to trap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>S2, distance from trap to end:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>S1, 3% reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>S2, 3% reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>All green boxes may be manipulated to achive the best result as a starting point to make this dualband dipole antenna. The following &quot;walkthrough&quot; will show you how to design antenna to your needs.
1. Start with entering the antenna design and trap parameters
2. Adjust &quot;A&quot; to get &quot;Reactance difference&quot; as small as possible
3. Adjust &quot;B&quot; to get &quot;Residual&quot; as close as possible to zero
With the default values, the best result seems to be: A=58.02; B=49.33; Residual: -0.00002184 and Reactance difference=-0.032. This gives a wirelength of 2.28m from feedpoint to the trap and 1.94m from the trap to the end of one antenna leg. With other band combinations, changing the value of the trap capacitor may be done to achive a better result. Lower value gives more loss. Keep the capacitor in the range 25-100pF. By entering the SWR value at the two frequencies, the antenna efficiency may be estimated. The end effect is not taken into account, and the two lengths might be reduced by 3%.

Use Coil64.exe (download at: https://coil32.net/download.html) or https://www.66pacific.com/calculators/coil-inductance-calculator.aspx to calculate a single layer coil.
Or press &quot;Find A and B&quot; to have both angles calculated exactly; they are rounded to two decimals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Copy results to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Find A and B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>NEC-2 check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>RichMemo1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
