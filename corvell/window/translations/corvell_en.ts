<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Form1</name>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>板厚(mm)</source>
        <translation>Plate t(mm)</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>M(KN.M)</source>
        <translation>M(kN·m)</translation>
    </message>
    <message>
        <source>Nt(KN)</source>
        <translation>Nt(kN)</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>端板示意图</source>
        <translation>End-plate drawing</translation>
    </message>
    <message>
        <source>外伸端板正视图:两列螺栓(蓝色十字),每个翼缘外侧一排、内侧两排;梁的上下翼缘、腹板和板中部的加劲肋。左侧尺寸自上而下为 50、70(ef)、80(e1)、80(e2),下端 120,L 为两翼缘中心线间距;上方 2ew 为两列螺栓间距,下方 b 为板宽;右侧侧视图标出板厚 t 和两翼缘间净高 h。</source>
        <translation>Front view of the extended end plate: two columns of bolts (blue crosses), one row outside each flange and two inside; the beam&apos;s top and bottom flanges, its web and the stiffener in the middle of the plate. Dimensions on the left, from the top: 50, 70 (ef), 80 (e1), 80 (e2), 120 at the bottom; L is the distance between the flange center lines; 2ew above is the distance between the bolt columns, b below the plate width; the side view on the right shows the plate thickness t and the clear height h between the flanges.</translation>
    </message>
    <message>
        <source>弯矩 M(KN.M)</source>
        <translation>Bending moment M(kN·m)</translation>
    </message>
    <message>
        <source>端板承受的弯矩</source>
        <translation>The bending moment on the end plate</translation>
    </message>
    <message>
        <source>翼缘中心距 L(mm)</source>
        <translation>Flange center distance L(mm)</translation>
    </message>
    <message>
        <source>受压翼缘至受拉翼缘的距离</source>
        <translation>From the compression flange to the tension flange</translation>
    </message>
    <message>
        <source>第一排内侧螺栓距离 e1(mm)</source>
        <translation>Flange to 1st inner row e1(mm)</translation>
    </message>
    <message>
        <source>受拉翼缘至第一排内侧螺栓</source>
        <translation>From the tension flange to the first inner bolt row</translation>
    </message>
    <message>
        <source>第二排内侧螺栓距离 e2(mm)</source>
        <translation>1st to 2nd inner row e2(mm)</translation>
    </message>
    <message>
        <source>第一排至第二排内侧螺栓;没有第二排时填 0</source>
        <translation>From the first to the second inner bolt row; 0 when there is no second row</translation>
    </message>
    <message>
        <source>外侧螺栓距离 ef(mm)</source>
        <translation>Flange to outer row ef(mm)</translation>
    </message>
    <message>
        <source>受拉翼缘至翼缘外侧一排螺栓</source>
        <translation>From the tension flange to the bolt row outside the flange</translation>
    </message>
    <message>
        <source>螺栓至腹板距离 ew(mm)</source>
        <translation>Bolt to web ew(mm)</translation>
    </message>
    <message>
        <source>腹板至一列螺栓,两列相距 2ew</source>
        <translation>From the web to a bolt column; the two columns are 2ew apart</translation>
    </message>
    <message>
        <source>端板宽度 b(mm)</source>
        <translation>End-plate width b(mm)</translation>
    </message>
    <message>
        <source>螺栓拉力 Nt(KN)</source>
        <translation>Bolt tension Nt(kN)</translation>
    </message>
    <message>
        <source>计算结果:最外排一个螺栓的拉力</source>
        <translation>Result: the tension in one bolt of the outer row</translation>
    </message>
    <message>
        <source>板厚(mm)</source>
        <translation>Plate t(mm)</translation>
    </message>
    <message>
        <source>计算结果:所需端板厚度</source>
        <translation>Result: the end-plate thickness required</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>计算螺栓拉力 Nt 和板厚</source>
        <translation>Computes the bolt tension Nt and the plate thickness</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>立即结束程序</source>
        <translation>Ends the program at once</translation>
    </message>
    <message>
        <source>端板的宽度,沿两列螺栓的方向</source>
        <translation>The width of the end plate, across the two bolt columns</translation>
    </message>
</context>
<context>
    <name>corvell</name>
    <message>
        <source>“%1”一栏是空的。</source>
        <translation>The field “%1” is empty. </translation>
    </message>
    <message>
        <source>“%1”一栏的“%2”超出了可计算的数值范围。</source>
        <translation>“%2” in the field “%1” is out of the range that can be computed. </translation>
    </message>
    <message>
        <source>“%1”一栏的“%2”不是一个数。</source>
        <translation>“%2” in the field “%1” is not a number. </translation>
    </message>
    <message>
        <source>无法计算螺栓拉力 Nt：各排螺栓到转动轴距离的平方和为 0，除数为零。请检查 L、ef、e1 和 e2。</source>
        <translation>Cannot compute the bolt tension Nt: the sum of the squared distances of the bolt rows from the axis of rotation is 0, a division by zero. Check L, ef, e1 and e2.</translation>
    </message>
    <message>
        <source>无法计算螺栓拉力 Nt：数值过大，超出了可计算的范围。请检查 M、L、ef、e1 和 e2。</source>
        <translation>Cannot compute the bolt tension Nt: the numbers are too large to compute with. Check M, L, ef, e1 and e2.</translation>
    </message>
    <message>
        <source>无法计算板厚：(ew + ef) × 2ef + b × ew 为 0，除数为零。请检查 ef、ew 和 b。</source>
        <translation>Cannot compute the plate thickness: (ew + ef) × 2ef + b × ew is 0, a division by zero. Check ef, ew and b.</translation>
    </message>
    <message>
        <source>无法计算板厚：数值过大，超出了可计算的范围。请检查 M、ef、ew 和 b。</source>
        <translation>Cannot compute the plate thickness: the numbers are too large to compute with. Check M, ef, ew and b.</translation>
    </message>
    <message>
        <source>请输入一个数，例如 80 或 -500；可带正负号、小数点（.）和指数（如 1.5E3），前后可有空格。</source>
        <translation>Enter a number, for example 80 or -500; a sign, a decimal point (.) and an exponent (as in 1.5E3) are allowed, and blanks before and after.</translation>
    </message>
</context>
<context>
    <name>corvell::cli</name>
    <message>
        <source>%1：“%2”不能小于 0</source>
        <translation>%1: &quot;%2&quot; must be 0 or more</translation>
    </message>
    <message>
        <source>%1：“%2”必须大于 0</source>
        <translation>%1: &quot;%2&quot; must be greater than 0</translation>
    </message>
</context>
<context>
    <name>corvell::window::Results</name>
    <message>
        <source>弯矩 M</source>
        <translation>Bending moment M</translation>
    </message>
    <message>
        <source>翼缘中心距 L</source>
        <translation>Flange center distance L</translation>
    </message>
    <message>
        <source>第一排内侧螺栓距离 e1</source>
        <translation>Flange to 1st inner row e1</translation>
    </message>
    <message>
        <source>第二排内侧螺栓距离 e2</source>
        <translation>1st to 2nd inner row e2</translation>
    </message>
    <message>
        <source>外侧螺栓距离 ef</source>
        <translation>Flange to outer row ef</translation>
    </message>
    <message>
        <source>螺栓至腹板距离 ew</source>
        <translation>Bolt to web ew</translation>
    </message>
    <message>
        <source>端板宽度 b</source>
        <translation>End-plate width b</translation>
    </message>
    <message>
        <source>螺栓拉力 Nt</source>
        <translation>Bolt tension Nt</translation>
    </message>
    <message>
        <source>板厚</source>
        <translation>Plate thickness</translation>
    </message>
    <message>
        <source>端板螺栓计算</source>
        <translation>End-plate bolt calculation</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>外伸端板连接：螺栓拉力与端板厚度</source>
        <translation>Extended end-plate connection: bolt tension and plate thickness</translation>
    </message>
    <message>
        <source>校核</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KN.M</source>
        <translation>kN·m</translation>
    </message>
    <message>
        <source>KN</source>
        <translation>kN</translation>
    </message>
</context>
</TS>
