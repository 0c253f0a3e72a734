<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AcmeTab</name>
    <message>
        <source>输入螺纹尺寸(牙形角29°</source>
        <translation>Thread size (29° profile)</translation>
    </message>
    <message>
        <source>公称直径</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>in</translation>
    </message>
    <message>
        <source>螺距</source>
        <translation>n</translation>
    </message>
    <message>
        <source>牙/寸</source>
        <translation>TPI</translation>
    </message>
    <message>
        <source>输入螺纹公差级别</source>
        <translation>Tolerance class</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>计 算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>外螺纹参数</source>
        <translation>External thread</translation>
    </message>
    <message>
        <source>大径</source>
        <translation>d</translation>
    </message>
    <message>
        <source>中径</source>
        <translation>d2</translation>
    </message>
    <message>
        <source>小径</source>
        <translation>d1</translation>
    </message>
    <message>
        <source>牙形实际高度</source>
        <translation>Thd. depth</translation>
    </message>
    <message>
        <source>刀尖宽度</source>
        <translation>Tool tip</translation>
    </message>
    <message>
        <source>内螺纹参数</source>
        <translation>Internal thread</translation>
    </message>
    <message>
        <source>外螺纹三针测量M值</source>
        <translation>Measurement over wires (M)</translation>
    </message>
    <message>
        <source>理论三针</source>
        <translation>Best Ø</translation>
    </message>
    <message>
        <source>选择三针</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>M值</source>
        <translation>M</translation>
    </message>
    <message>
        <source>ACME螺纹</source>
        <translation>ACME</translation>
    </message>
    <message>
        <source>大径</source>
        <comment>内螺纹参数</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>中径</source>
        <comment>内螺纹参数</comment>
        <translation>D2</translation>
    </message>
    <message>
        <source>小径</source>
        <comment>内螺纹参数</comment>
        <translation>D1</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>“%1”的数值太大,无法计算。请输入绝对值小于 3.4E+38 的数。</source>
        <translation>The value of “%1” is too large to compute with. Enter a number whose magnitude is below 3.4E+38.</translation>
    </message>
</context>
<context>
    <name>InchTab</name>
    <message>
        <source>输入螺纹尺寸(牙形角55°)</source>
        <translation>Thread size (55° profile)</translation>
    </message>
    <message>
        <source>公称直径</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>in</translation>
    </message>
    <message>
        <source>螺距</source>
        <translation>n</translation>
    </message>
    <message>
        <source>牙/寸</source>
        <translation>TPI</translation>
    </message>
    <message>
        <source>外螺纹参数</source>
        <translation>External thread</translation>
    </message>
    <message>
        <source>大径</source>
        <translation>Major dia.</translation>
    </message>
    <message>
        <source>中径</source>
        <translation>Pitch dia.</translation>
    </message>
    <message>
        <source>牙形实际高度</source>
        <translation>Thd. depth</translation>
    </message>
    <message>
        <source>刀尖宽度</source>
        <translation>Tool tip</translation>
    </message>
    <message>
        <source>内螺纹参数</source>
        <translation>Internal thread</translation>
    </message>
    <message>
        <source>小径</source>
        <translation>Minor dia.</translation>
    </message>
    <message>
        <source>钻底孔钻头直径</source>
        <translation>Tap drill</translation>
    </message>
    <message>
        <source>外螺纹三针测量M值</source>
        <translation>Measurement over wires (M)</translation>
    </message>
    <message>
        <source>理论三针</source>
        <translation>Best Ø</translation>
    </message>
    <message>
        <source>选择三针</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>M值</source>
        <translation>M</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>计 算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>紧固件常用英语</source>
        <translation>Fastener terms in English</translation>
    </message>
    <message>
        <source>查  找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>英制螺纹</source>
        <translation>Inch 55°</translation>
    </message>
</context>
<context>
    <name>MetricTab</name>
    <message>
        <source>输入螺纹尺寸(牙形角60°)</source>
        <translation>Thread size (60° profile)</translation>
    </message>
    <message>
        <source>公称直径M</source>
        <translation>Size M</translation>
    </message>
    <message>
        <source>螺距</source>
        <translation>P</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>计 算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>外螺纹参数</source>
        <translation>External thread</translation>
    </message>
    <message>
        <source>大径</source>
        <translation>d</translation>
    </message>
    <message>
        <source>中径</source>
        <translation>d2</translation>
    </message>
    <message>
        <source>牙形实际高度</source>
        <translation>Thread depth</translation>
    </message>
    <message>
        <source>刀尖宽度</source>
        <translation>Tool tip</translation>
    </message>
    <message>
        <source>内螺纹参数</source>
        <translation>Internal thread</translation>
    </message>
    <message>
        <source>小径</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>外螺纹三针测量M值</source>
        <translation>Measurement over wires (M)</translation>
    </message>
    <message>
        <source>优先选用三针</source>
        <translation>Pref. wire</translation>
    </message>
    <message>
        <source>M值</source>
        <translation>M</translation>
    </message>
    <message>
        <source>其次选用三针</source>
        <translation>2nd wire</translation>
    </message>
    <message>
        <source>米制普通螺纹</source>
        <translation>Metric</translation>
    </message>
    <message>
        <source>中径</source>
        <comment>内螺纹参数</comment>
        <translation>D2</translation>
    </message>
    <message>
        <source>小径</source>
        <comment>内螺纹参数</comment>
        <translation>D1</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>公称直径 整英寸</source>
        <translation>nominal diameter, whole inches</translation>
    </message>
    <message>
        <source>公称直径 分子</source>
        <translation>nominal diameter, numerator</translation>
    </message>
    <message>
        <source>公称直径 分母</source>
        <translation>nominal diameter, denominator</translation>
    </message>
    <message>
        <source>螺距 每英寸牙数</source>
        <translation>pitch, threads per inch</translation>
    </message>
    <message>
        <source>2G</source>
        <translation>2G</translation>
    </message>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>4G</source>
        <translation>4G</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>compute</translation>
    </message>
    <message>
        <source>大径 最大 英寸</source>
        <translation>major diameter, maximum, inches</translation>
    </message>
    <message>
        <source>大径 最小 英寸</source>
        <translation>major diameter, minimum, inches</translation>
    </message>
    <message>
        <source>大径 最大 毫米</source>
        <translation>major diameter, maximum, millimeters</translation>
    </message>
    <message>
        <source>大径 负公差 毫米</source>
        <translation>major diameter, minus tolerance, millimeters</translation>
    </message>
    <message>
        <source>中径 最大 英寸</source>
        <translation>pitch diameter, maximum, inches</translation>
    </message>
    <message>
        <source>中径 最小 英寸</source>
        <translation>pitch diameter, minimum, inches</translation>
    </message>
    <message>
        <source>中径 最大 毫米</source>
        <translation>pitch diameter, maximum, millimeters</translation>
    </message>
    <message>
        <source>中径 负公差 毫米</source>
        <translation>pitch diameter, minus tolerance, millimeters</translation>
    </message>
    <message>
        <source>小径 最大 英寸</source>
        <translation>minor diameter, maximum, inches</translation>
    </message>
    <message>
        <source>小径 最小 英寸</source>
        <translation>minor diameter, minimum, inches</translation>
    </message>
    <message>
        <source>小径 最大 毫米</source>
        <translation>minor diameter, maximum, millimeters</translation>
    </message>
    <message>
        <source>小径 负公差 毫米</source>
        <translation>minor diameter, minus tolerance, millimeters</translation>
    </message>
    <message>
        <source>牙形实际高度</source>
        <translation>thread depth</translation>
    </message>
    <message>
        <source>刀尖宽度</source>
        <translation>tool tip width</translation>
    </message>
    <message>
        <source>大径 最小 毫米</source>
        <translation>major diameter, minimum, millimeters</translation>
    </message>
    <message>
        <source>大径 正公差 毫米</source>
        <translation>major diameter, plus tolerance, millimeters</translation>
    </message>
    <message>
        <source>中径 最小 毫米</source>
        <translation>pitch diameter, minimum, millimeters</translation>
    </message>
    <message>
        <source>中径 正公差 毫米</source>
        <translation>pitch diameter, plus tolerance, millimeters</translation>
    </message>
    <message>
        <source>小径 最小 毫米</source>
        <translation>minor diameter, minimum, millimeters</translation>
    </message>
    <message>
        <source>小径 正公差 毫米</source>
        <translation>minor diameter, plus tolerance, millimeters</translation>
    </message>
    <message>
        <source>理论三针</source>
        <translation>best wire size</translation>
    </message>
    <message>
        <source>选择三针</source>
        <translation>choose wire</translation>
    </message>
    <message>
        <source>M值</source>
        <translation>M value</translation>
    </message>
    <message>
        <source>M值 正负公差</source>
        <translation>M value, plus or minus tolerance</translation>
    </message>
    <message>
        <source>公称直径(整数部分)</source>
        <translation>nominal diameter (whole inches)</translation>
    </message>
    <message>
        <source>公称直径(分子)</source>
        <translation>nominal diameter (numerator)</translation>
    </message>
    <message>
        <source>公称直径(分母)</source>
        <translation>nominal diameter (denominator)</translation>
    </message>
    <message>
        <source>螺距</source>
        <translation>pitch</translation>
    </message>
    <message>
        <source>大径</source>
        <translation>major diameter</translation>
    </message>
    <message>
        <source>中径</source>
        <translation>pitch diameter</translation>
    </message>
    <message>
        <source>小径</source>
        <translation>minor diameter</translation>
    </message>
    <message>
        <source>钻底孔钻头直径</source>
        <translation>tap drill diameter</translation>
    </message>
    <message>
        <source>查找内容</source>
        <translation>search for</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>find</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation>find next</translation>
    </message>
    <message>
        <source>术语表</source>
        <translation>glossary</translation>
    </message>
    <message>
        <source>公称直径M</source>
        <translation>nominal diameter M</translation>
    </message>
    <message>
        <source>公差带 6f</source>
        <translation>tolerance class 6f</translation>
    </message>
    <message>
        <source>公差带 6g</source>
        <translation>tolerance class 6g</translation>
    </message>
    <message>
        <source>公差带 6h</source>
        <translation>tolerance class 6h</translation>
    </message>
    <message>
        <source>大径 上偏差</source>
        <translation>major diameter, upper deviation</translation>
    </message>
    <message>
        <source>大径 下偏差</source>
        <translation>major diameter, lower deviation</translation>
    </message>
    <message>
        <source>中径 上偏差</source>
        <translation>pitch diameter, upper deviation</translation>
    </message>
    <message>
        <source>中径 下偏差</source>
        <translation>pitch diameter, lower deviation</translation>
    </message>
    <message>
        <source>公差带 5H</source>
        <translation>tolerance class 5H</translation>
    </message>
    <message>
        <source>公差带 6H</source>
        <translation>tolerance class 6H</translation>
    </message>
    <message>
        <source>公差带 7H</source>
        <translation>tolerance class 7H</translation>
    </message>
    <message>
        <source>小径 上偏差</source>
        <translation>minor diameter, upper deviation</translation>
    </message>
    <message>
        <source>优先选用三针</source>
        <translation>preferred wire</translation>
    </message>
    <message>
        <source>优先选用三针 M值</source>
        <translation>preferred wire, M value</translation>
    </message>
    <message>
        <source>优先选用三针 M值 上偏差</source>
        <translation>preferred wire, M value, upper deviation</translation>
    </message>
    <message>
        <source>优先选用三针 M值 下偏差</source>
        <translation>preferred wire, M value, lower deviation</translation>
    </message>
    <message>
        <source>其次选用三针</source>
        <translation>second wire</translation>
    </message>
    <message>
        <source>其次选用三针 M值</source>
        <translation>second wire, M value</translation>
    </message>
    <message>
        <source>其次选用三针 M值 上偏差</source>
        <translation>second wire, M value, upper deviation</translation>
    </message>
    <message>
        <source>其次选用三针 M值 下偏差</source>
        <translation>second wire, M value, lower deviation</translation>
    </message>
    <message>
        <source>公称直径</source>
        <translation>nominal diameter</translation>
    </message>
    <message>
        <source>公差带 7h</source>
        <translation>tolerance class 7h</translation>
    </message>
    <message>
        <source>公差带 7e</source>
        <translation>tolerance class 7e</translation>
    </message>
    <message>
        <source>公差带 8e</source>
        <translation>tolerance class 8e</translation>
    </message>
    <message>
        <source>公差带 8c</source>
        <translation>tolerance class 8c</translation>
    </message>
    <message>
        <source>公差带 8H</source>
        <translation>tolerance class 8H</translation>
    </message>
    <message>
        <source>M值 上偏差</source>
        <translation>M value, upper deviation</translation>
    </message>
    <message>
        <source>M值 下偏差</source>
        <translation>M value, lower deviation</translation>
    </message>
    <message>
        <source>1A(B)</source>
        <translation>1A(B)</translation>
    </message>
    <message>
        <source>2A(B)</source>
        <translation>2A(B)</translation>
    </message>
    <message>
        <source>3A(B)</source>
        <translation>3A(B)</translation>
    </message>
    <message>
        <source>M值 负公差</source>
        <translation>M value, minus tolerance</translation>
    </message>
    <message>
        <source>公称直径(整英寸)</source>
        <translation>nominal diameter (whole inches)</translation>
    </message>
    <message>
        <source>螺距(牙/寸)</source>
        <translation>pitch (threads per inch)</translation>
    </message>
    <message>
        <source>蜗杆计算结果</source>
        <translation>Worm results</translation>
    </message>
    <message>
        <source>英寸转毫米</source>
        <translation>Inch to millimeters</translation>
    </message>
    <message>
        <source>公差换算</source>
        <translation>Limits to millimeters</translation>
    </message>
    <message>
        <source>分度圆直径</source>
        <translation>reference diameter</translation>
    </message>
    <message>
        <source>模数</source>
        <translation>module</translation>
    </message>
    <message>
        <source>头数</source>
        <translation>number of starts</translation>
    </message>
    <message>
        <source>顶圆直径</source>
        <translation>tip diameter</translation>
    </message>
    <message>
        <source>根圆直径</source>
        <translation>root diameter</translation>
    </message>
    <message>
        <source>轴向齿距</source>
        <translation>axial pitch</translation>
    </message>
    <message>
        <source>法向螺距</source>
        <translation>normal pitch</translation>
    </message>
    <message>
        <source>法向齿形角</source>
        <translation>normal profile angle</translation>
    </message>
    <message>
        <source>特性系数</source>
        <translation>diameter factor</translation>
    </message>
    <message>
        <source>齿顶宽</source>
        <translation>tip land width</translation>
    </message>
    <message>
        <source>三针尺寸</source>
        <translation>wire size</translation>
    </message>
    <message>
        <source>英制尺寸 英寸</source>
        <translation>size, inches</translation>
    </message>
    <message>
        <source>换算结果 毫米</source>
        <translation>result, millimeters</translation>
    </message>
    <message>
        <source>英制转公制</source>
        <translation>inch to millimeters</translation>
    </message>
    <message>
        <source>输入英制尺寸 第一极限 英寸</source>
        <translation>inch size, first limit, inches</translation>
    </message>
    <message>
        <source>输入英制尺寸 第二极限 英寸</source>
        <translation>inch size, second limit, inches</translation>
    </message>
    <message>
        <source>下极限 毫米</source>
        <translation>lower limit, millimeters</translation>
    </message>
    <message>
        <source>平均尺寸 毫米</source>
        <translation>mean size, millimeters</translation>
    </message>
    <message>
        <source>上极限 毫米</source>
        <translation>upper limit, millimeters</translation>
    </message>
    <message>
        <source>下极限 正公差 毫米</source>
        <translation>lower limit, plus tolerance, millimeters</translation>
    </message>
    <message>
        <source>平均尺寸 正负公差 毫米</source>
        <translation>mean size, plus or minus tolerance, millimeters</translation>
    </message>
    <message>
        <source>上极限 负公差 毫米</source>
        <translation>upper limit, minus tolerance, millimeters</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>输入英制尺寸(上框)</source>
        <translation>inch size (upper field)</translation>
    </message>
    <message>
        <source>输入英制尺寸(下框)</source>
        <translation>inch size (lower field)</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>已选三针 %1 毫米</source>
        <translation>chosen wire %1 mm</translation>
    </message>
    <message>
        <source>未选三针</source>
        <translation>no wire chosen</translation>
    </message>
    <message>
        <source>螺距</source>
        <comment>UnifiedTab</comment>
        <translation>threads per inch</translation>
    </message>
    <message>
        <source>螺距</source>
        <comment>AcmeTab</comment>
        <translation>threads per inch</translation>
    </message>
    <message>
        <source>螺距</source>
        <comment>InchTab</comment>
        <translation>threads per inch</translation>
    </message>
</context>
<context>
    <name>TrapezoidalTab</name>
    <message>
        <source>输入螺纹尺寸(牙形角30°)</source>
        <translation>Thread size (30° profile)</translation>
    </message>
    <message>
        <source>公称直径</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>螺距</source>
        <translation>P</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source> 计 算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>外螺纹参数</source>
        <translation>External thread</translation>
    </message>
    <message>
        <source>大径</source>
        <translation>d</translation>
    </message>
    <message>
        <source>中径</source>
        <translation>d2</translation>
    </message>
    <message>
        <source>牙形实际高度</source>
        <translation>Thread depth</translation>
    </message>
    <message>
        <source>刀尖宽度</source>
        <translation>Tool tip</translation>
    </message>
    <message>
        <source>内螺纹参数</source>
        <translation>Internal thread</translation>
    </message>
    <message>
        <source>小径</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>外螺纹三针测量M值</source>
        <translation>Measurement over wires (M)</translation>
    </message>
    <message>
        <source>理论三针</source>
        <translation>Best Ø</translation>
    </message>
    <message>
        <source>选择三针</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>M值</source>
        <translation>M</translation>
    </message>
    <message>
        <source>使用方法:输入公称直径和螺距及公差级别点计算按钮,螺纹参数和理论三针尺寸显示出来,选择实际三针再点计算按钮,M值显示出来.</source>
        <translation>Use: enter size, pitch and classes, press Compute; then choose a wire and press Compute again for M.</translation>
    </message>
    <message>
        <source>梯形螺纹</source>
        <translation>Trapezoidal</translation>
    </message>
    <message>
        <source>中径</source>
        <comment>内螺纹参数</comment>
        <translation>D2</translation>
    </message>
    <message>
        <source>小径</source>
        <comment>内螺纹参数</comment>
        <translation>D1</translation>
    </message>
</context>
<context>
    <name>UnifiedTab</name>
    <message>
        <source>输入螺纹尺寸(牙形角60°)</source>
        <translation>Thread size (60° profile)</translation>
    </message>
    <message>
        <source>公称直径UN(UNC、UNF)</source>
        <translation>Size UN (UNC, UNF)</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>in</translation>
    </message>
    <message>
        <source>螺距</source>
        <translation>n</translation>
    </message>
    <message>
        <source>牙/寸</source>
        <translation>TPI</translation>
    </message>
    <message>
        <source>输入螺纹公差级别</source>
        <translation>Tolerance class</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>计 算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>外螺纹参数</source>
        <translation>External thread</translation>
    </message>
    <message>
        <source>大径</source>
        <translation>d</translation>
    </message>
    <message>
        <source>中径</source>
        <translation>d2</translation>
    </message>
    <message>
        <source>牙形实际高度</source>
        <translation>Thd. depth</translation>
    </message>
    <message>
        <source>刀尖宽度</source>
        <translation>Tool tip</translation>
    </message>
    <message>
        <source>内螺纹参数</source>
        <translation>Internal thread</translation>
    </message>
    <message>
        <source>小径</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>外螺纹三针测量M值</source>
        <translation>Measurement over wires (M)</translation>
    </message>
    <message>
        <source>理论三针</source>
        <translation>Best Ø</translation>
    </message>
    <message>
        <source>选择三针</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>M值</source>
        <translation>M</translation>
    </message>
    <message>
        <source>美制统一螺纹</source>
        <translation>Unified</translation>
    </message>
    <message>
        <source>中径</source>
        <comment>内螺纹参数</comment>
        <translation>D2</translation>
    </message>
    <message>
        <source>小径</source>
        <comment>内螺纹参数</comment>
        <translation>D1</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>WormTab</name>
    <message>
        <source>输入蜗杆规格(齿形角20°)</source>
        <translation>Worm size (20° tooth profile)</translation>
    </message>
    <message>
        <source>分度圆直径</source>
        <translation>Ref. dia.</translation>
    </message>
    <message>
        <source>模数</source>
        <translation>m</translation>
    </message>
    <message>
        <source>头数</source>
        <translation>z1</translation>
    </message>
    <message>
        <source>命令</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>计 算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>输出结束</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>顶圆直径</source>
        <translation>Tip dia.</translation>
    </message>
    <message>
        <source>根圆直径</source>
        <translation>Root dia.</translation>
    </message>
    <message>
        <source>轴向齿距</source>
        <translation>Axial pitch</translation>
    </message>
    <message>
        <source>法向螺距</source>
        <translation>Normal pn</translation>
    </message>
    <message>
        <source>法向齿形角</source>
        <translation>Normal αn</translation>
    </message>
    <message>
        <source>特性系数</source>
        <translation>Dia. factor</translation>
    </message>
    <message>
        <source>齿顶宽</source>
        <translation>Tip land</translation>
    </message>
    <message>
        <source>三针尺寸</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>M值</source>
        <translation>M</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>in</translation>
    </message>
    <message>
        <source>英制转公制</source>
        <translation>Inch to mm</translation>
    </message>
    <message>
        <source>输入英制尺寸</source>
        <translation>Inch limits</translation>
    </message>
    <message>
        <source>阿基米德蜗杆</source>
        <translation>Worm</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Mensora1</source>
        <translation>Inch to mm</translation>
    </message>
    <message>
        <source>Mensora2</source>
        <translation>Limits to mm</translation>
    </message>
</context>
<context>
    <name>tarnwick</name>
    <message>
        <source>螺距(牙/寸)为 0,无法计算。请输入大于 0 的每英寸牙数。</source>
        <translation>The pitch (threads per inch) is 0: nothing can be computed. Enter a number of threads per inch greater than 0.</translation>
    </message>
    <message>
        <source>螺距(牙/寸)不能为负数。请输入大于 0 的每英寸牙数。</source>
        <translation>The pitch (threads per inch) cannot be negative. Enter a number of threads per inch greater than 0.</translation>
    </message>
    <message>
        <source>公称直径超出了数值范围(分母为空时分子放大 10^12 倍)。请输入小于 3.4E+38 英寸的公称直径,分数请同时填写分子和分母。</source>
        <translation>The nominal diameter is too large to compute with: a numerator was entered without a denominator, and a numerator alone counts 10^12 times over. For a fraction, fill in both the numerator and the denominator (or leave both empty); the size must stay below 3.4E+38 inches.</translation>
    </message>
    <message>
        <source>公称直径不能为负数。请输入大于或等于 0 的公称直径。</source>
        <translation>The nominal diameter cannot be negative. Enter a nominal diameter of 0 or more.</translation>
    </message>
    <message>
        <source>计算结果超出了数值范围。请输入较小的公称直径,或不太接近 0 的每英寸牙数。</source>
        <translation>A result is out of range. Enter a smaller nominal diameter, or a number of threads per inch not so close to 0.</translation>
    </message>
    <message>
        <source>螺距(牙/寸)为 0,无法计算。请输入不为 0 的每英寸牙数。</source>
        <translation>The pitch (threads per inch) is 0: nothing can be computed. Enter a number of threads per inch other than 0.</translation>
    </message>
    <message>
        <source>螺距必须大于 0。</source>
        <translation>The pitch must be greater than 0.</translation>
    </message>
    <message>
        <source>公称直径落在两个直径系列之间(11&lt;d&lt;12、22&lt;d&lt;24、45&lt;d&lt;48、90&lt;d&lt;95 或 180&lt;d&lt;185),没有对应的直径系数。请输入 d≤11、12≤d≤22、24≤d≤45、48≤d≤90、95≤d≤180 或 d≥185 的公称直径。</source>
        <translation>The nominal diameter falls in a gap between the diameter ranges the tolerances are given for (11&lt;d&lt;12, 22&lt;d&lt;24, 45&lt;d&lt;48, 90&lt;d&lt;95 or 180&lt;d&lt;185), so no tolerance can be found for it. Enter a nominal diameter with d≤11, 12≤d≤22, 24≤d≤45, 48≤d≤90, 95≤d≤180 or d≥185.</translation>
    </message>
    <message>
        <source>计算结果超出了数值范围,请检查公称直径和螺距。</source>
        <translation>A result is out of range; check the nominal diameter and the pitch.</translation>
    </message>
    <message>
        <source>螺距必须大于 0。请输入正的螺距(毫米)。</source>
        <translation>The pitch must be greater than 0. Enter a positive pitch (mm).</translation>
    </message>
    <message>
        <source>公称直径超出了梯形螺纹的直径范围,没有对应的公差单位。请输入大于 5.6 且不大于 355 的公称直径(毫米)。</source>
        <translation>The nominal diameter is outside the range the trapezoidal tolerances are given for (above 5.6 mm up to 355 mm), so no tolerance can be found for it. Enter a nominal diameter above 5.6 and up to 355 (mm).</translation>
    </message>
    <message>
        <source>计算结果超出了数值范围,请检查公称直径、螺距和所选三针。</source>
        <translation>A result is out of range; check the nominal diameter, the pitch and the chosen wire.</translation>
    </message>
    <message>
        <source>螺距(牙/寸)不能为 0。请输入每英寸的牙数,例如 20。</source>
        <translation>The pitch (threads per inch) cannot be 0. Enter the number of threads per inch, for example 20.</translation>
    </message>
    <message>
        <source>公称直径必须大于 0。请在整数、分子、分母栏输入正的英寸尺寸,例如 1/4 英寸输入 0、1、4。</source>
        <translation>The nominal diameter must be greater than 0. Enter a positive size in inches in the whole, numerator and denominator fields, for example 0, 1, 4 for 1/4 inch.</translation>
    </message>
    <message>
        <source>螺距(牙/寸)必须大于 0。请输入正的每英寸牙数。</source>
        <translation>The pitch (threads per inch) must be greater than 0. Enter a positive number of threads per inch.</translation>
    </message>
    <message>
        <source>计算结果超出了数值范围,请检查公称直径(分母是否为空)和螺距。</source>
        <translation>A result is out of range; check the nominal diameter (is the denominator empty?) and the pitch.</translation>
    </message>
    <message>
        <source>模数为 0(空白或不是数字时按 0 计),无法计算。请输入不为 0 的模数。</source>
        <translation>The module is 0 (an empty field or one that is not a number counts as 0): nothing can be computed. Enter a module other than 0.</translation>
    </message>
    <message>
        <source>分度圆直径为 0(空白或不是数字时按 0 计),无法计算。请输入不为 0 的分度圆直径。</source>
        <translation>The reference diameter is 0 (an empty field or one that is not a number counts as 0): nothing can be computed. Enter a reference diameter other than 0.</translation>
    </message>
    <message>
        <source>特性系数(分度圆直径 ÷ 模数)超出了数值范围。请输入较大的模数或较小的分度圆直径,使两者之比的绝对值小于 3.4E+38。</source>
        <translation>The diameter factor (reference diameter ÷ module) is out of range. Enter a larger module or a smaller reference diameter, so that the magnitude of their ratio is below 3.4E+38.</translation>
    </message>
    <message>
        <source>计算结果超出了数值范围。请输入绝对值较小的分度圆直径和模数,使顶圆直径、齿距和M值的绝对值小于 3.4E+38。</source>
        <translation>A result is out of range. Enter a reference diameter and a module of smaller magnitude, so that the tip diameter, the pitches and the M value stay below 3.4E+38.</translation>
    </message>
    <message>
        <source>换算结果超出了数值范围。请输入绝对值小于 1.3E+37 的英寸尺寸。</source>
        <translation>The converted size is out of range. Enter a size in inches whose magnitude is below 1.3E+37.</translation>
    </message>
    <message>
        <source>换算结果超出了数值范围。请输入绝对值小于 1.3E+37 的英寸尺寸,两个尺寸之差的绝对值也须小于 1.3E+37。</source>
        <translation>The converted size is out of range. Enter sizes in inches whose magnitude is below 1.3E+37, and whose difference is below 1.3E+37 as well.</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>找不到 &quot;%1&quot;</source>
        <translation>Cannot find &quot;%1&quot;</translation>
    </message>
    <message>
        <source>“%1”不是本页的螺纹;本页的螺纹标记例如 %2。</source>
        <translation>“%1” is not a thread of this tab; a designation here reads like %2.</translation>
    </message>
    <message>
        <source>本页没有公差带 %1;可选:%2。</source>
        <translation>This tab has no tolerance class %1; it offers %2.</translation>
    </message>
    <message>
        <source>“%1”不是米制普通螺纹;极限偏差表只有 M 螺纹,例如 M12×1.75-6H/6g。</source>
        <translation>“%1” is not a metric thread; the tables of limits are for M threads only, e.g. M12×1.75-6H/6g.</translation>
    </message>
    <message>
        <source>“%1”没有公差带;请写上公差带,例如 M12-6g、M12-6H/6g。</source>
        <translation>“%1” has no class; write the class, e.g. M12-6g or M12-6H/6g.</translation>
    </message>
    <message>
        <source>无法识别螺纹标记“%1”。可写成 M12、M12×1.25-6g、M12-6H/6g、Tr40×7-7e、Tr40×14(P7)LH-7e、1/4-20 UNC-2A、1-5 ACME-2G 或 1/2-12 BSW。</source>
        <translation>Cannot read the designation “%1”. Write it as M12, M12×1.25-6g, M12-6H/6g, Tr40×7-7e, Tr40×14(P7)LH-7e, 1/4-20 UNC-2A, 1-5 ACME-2G or 1/2-12 BSW.</translation>
    </message>
    <message>
        <source>“M”后应为公称直径(毫米),例如 M12。</source>
        <translation>“M” must be followed by the nominal diameter (mm), e.g. M12.</translation>
    </message>
    <message>
        <source>“×”后应为螺距(毫米)或 Ph导程P螺距,例如 M12×1.25、M16×Ph3P1.5。</source>
        <translation>“×” must be followed by the pitch (mm) or Ph lead P pitch, e.g. M12×1.25, M16×Ph3P1.5.</translation>
    </message>
    <message>
        <source>ISO 261 粗牙系列中没有公称直径 %1 mm,无法省略螺距。请写出螺距,写法如 M12×1.25。</source>
        <translation>The ISO 261 coarse series has no nominal diameter of %1 mm, so the pitch cannot be left out. Write the pitch, as in M12×1.25.</translation>
    </message>
    <message>
        <source>梯形螺纹应写成 Tr直径×螺距 或 Tr直径×导程(P螺距),例如 Tr40×7、Tr40×14(P7)。</source>
        <translation>Write a trapezoidal thread as Tr diameter×pitch or Tr diameter×lead(P pitch), e.g. Tr40×7, Tr40×14(P7).</translation>
    </message>
    <message>
        <source>导程 %1 mm 不是螺距 %2 mm 的整数倍(线数须为 1 至 99)。</source>
        <translation>The lead of %1 mm is not a whole multiple of the pitch of %2 mm (starts must be 1 to 99).</translation>
    </message>
    <message>
        <source>英制螺纹的尺寸应写成整数、分数或整数加分数(英寸),或 #号数,例如 1/4、1 1/4、#10。</source>
        <translation>Write an inch size as a whole number, a fraction or both (inches), or as a # number, e.g. 1/4, 1 1/4, #10.</translation>
    </message>
    <message>
        <source>螺纹号数 #%1 不在统一螺纹系列表中(#0 至 #12)。</source>
        <translation>Size #%1 is not in the unified series tables (#0 to #12).</translation>
    </message>
    <message>
        <source>“-”后应为每英寸牙数,例如 1/4-20 UNC。</source>
        <translation>“-” must be followed by the threads per inch, e.g. 1/4-20 UNC.</translation>
    </message>
    <message>
        <source>螺纹系列“%1”无法识别。可用 UNC、UNF、UNEF、UN、UNS、UNR、UNRC、UNRF、UNREF、ACME、BSW 或 BSF。</source>
        <translation>Unknown thread series “%1”. Accepted: UNC, UNF, UNEF, UN, UNS, UNR, UNRC, UNRF, UNREF, ACME, BSW or BSF.</translation>
    </message>
    <message>
        <source>英制螺纹须写出螺纹系列,例如 1/4-20 UNC、1-5 ACME、1/2-12 BSW。</source>
        <translation>An inch thread needs its series, e.g. 1/4-20 UNC, 1-5 ACME, 1/2-12 BSW.</translation>
    </message>
    <message>
        <source>%2 系列表中没有尺寸 %1(英寸),无法省略每英寸牙数。请写出牙数,例如 1/4-20 UNC。</source>
        <translation>The %2 series has no size %1 (inches), so the threads per inch cannot be left out. Write them, e.g. 1/4-20 UNC.</translation>
    </message>
    <message>
        <source>统一螺纹的公差等级“%1”无法识别。应为 1A、2A、3A(外螺纹)或 1B、2B、3B(内螺纹),配合如 2B/2A。</source>
        <translation>Unknown unified thread class “%1”. Accepted: 1A, 2A, 3A (external) or 1B, 2B, 3B (internal); a fit as 2B/2A.</translation>
    </message>
    <message>
        <source>ACME 螺纹的公差等级“%1”无法识别。应为 2G、3G、4G、5G 或 2C、3C、4C、5C、6C。</source>
        <translation>Unknown Acme thread class “%1”. Accepted: 2G, 3G, 4G, 5G or 2C, 3C, 4C, 5C, 6C.</translation>
    </message>
    <message>
        <source>惠氏螺纹(BSW、BSF)的标记不带公差等级,请去掉“%1”。</source>
        <translation>A Whitworth thread (BSW, BSF) is designated without a class: leave out “%1”.</translation>
    </message>
    <message>
        <source>梯形螺纹的公差带代号“%1”无法识别。应为一位等级加位置,例如 7e、8c、7H,配合如 7H/7e。</source>
        <translation>Unknown trapezoidal thread class “%1”. Write one grade digit and the position, e.g. 7e, 8c, 7H; a fit as 7H/7e.</translation>
    </message>
    <message>
        <source>螺纹标记“%1”中的“%2”无法识别。标记末尾只能是公差带代号和 LH。</source>
        <translation>Cannot read “%2” in the designation “%1”. Only the class and LH may end a designation.</translation>
    </message>
    <message>
        <source>螺纹标记“%1”中的尺寸须为正数,且直径不大于 10000 mm、每英寸牙数不大于 1000。</source>
        <translation>The sizes in the designation “%1” must be positive, with a diameter of at most 10000 mm and at most 1000 threads per inch.</translation>
    </message>
    <message>
        <source>公差带代号“%1”无法识别。请按 GB/T 197 的写法输入:外螺纹如 6g、5g6g(位置 e、f、g、h),内螺纹如 6H、5H6H(位置 G、H),配合如 6H/6g。</source>
        <translation>Unknown class “%1”. Write it as GB/T 197 does: external as 6g, 5g6g (positions e, f, g, h), internal as 6H, 5H6H (positions G, H), a fit as 6H/6g.</translation>
    </message>
    <message>
        <source>公差带代号“%1”的中径和顶径公差带位置不同。GB/T 197 的公差带代号两部分用同一位置,例如 5g6g、5H6H。</source>
        <translation>The class “%1” has different positions for the pitch and crest diameters. The two parts of a GB/T 197 class share one position, e.g. 5g6g, 5H6H.</translation>
    </message>
    <message>
        <source>配合“%1”应由一个内螺纹公差带和一个外螺纹公差带组成,内螺纹在前,例如 6H/6g。</source>
        <translation>The fit “%1” must be one internal class and one external class, the internal first, e.g. 6H/6g.</translation>
    </message>
    <message>
        <source>公称直径和螺距须为正数(毫米),且不大于 1000 mm。</source>
        <translation>The nominal diameter and the pitch must be positive (mm) and at most 1000 mm.</translation>
    </message>
    <message>
        <source>公称直径 %1 mm 不在 GB/T 197 公差表的直径范围内(大于 0.99 mm 至 355 mm)。</source>
        <translation>The nominal diameter of %1 mm is outside the diameter ranges of the GB/T 197 tables (over 0.99 mm up to 355 mm).</translation>
    </message>
    <message>
        <source>螺距 %1 mm 不是 GB/T 197 公差表中的螺距。</source>
        <translation>A pitch of %1 mm is not a pitch of the GB/T 197 tables.</translation>
    </message>
    <message>
        <source>GB/T 197 的中径公差表在直径大于 %2 mm 至 %3 mm 一段没有螺距 %1 mm。</source>
        <translation>The GB/T 197 pitch diameter tolerance table has no pitch of %1 mm for diameters over %2 mm up to %3 mm.</translation>
    </message>
    <message>
        <source>GB/T 197 没有规定螺距 %1 mm 时公差带位置 %2 的基本偏差,公差带 %3 对此螺距不存在。</source>
        <translation>GB/T 197 gives no fundamental deviation of position %2 for a pitch of %1 mm: class %3 is not defined for this pitch.</translation>
    </message>
    <message>
        <source>GB/T 197 没有规定螺距 %1 mm 的 %3 级%2,公差带 %4 对此螺距不存在。</source>
        <translation>GB/T 197 gives no grade %3 of the %2 for a pitch of %1 mm: class %4 is not defined for this pitch.</translation>
    </message>
    <message>
        <source>GB/T 197 没有规定螺距 %1 mm、直径大于 %2 mm 至 %3 mm 的 %5 级%4,公差带 %6 对此尺寸不存在。</source>
        <translation>GB/T 197 gives no grade %5 of the %4 for a pitch of %1 mm and diameters over %2 mm up to %3 mm: class %6 is not defined for this size.</translation>
    </message>
    <message>
        <source>外螺纹大径公差 Td</source>
        <translation>major diameter tolerance Td</translation>
    </message>
    <message>
        <source>内螺纹小径公差 TD1</source>
        <translation>minor diameter tolerance TD1</translation>
    </message>
    <message>
        <source>外螺纹中径公差 Td2</source>
        <translation>external pitch diameter tolerance Td2</translation>
    </message>
    <message>
        <source>内螺纹中径公差 TD2</source>
        <translation>internal pitch diameter tolerance TD2</translation>
    </message>
</context>
<context>
    <name>tarnwick::cli</name>
    <message>
        <source>为空；请给一个数</source>
        <translation>is empty; give a number</translation>
    </message>
    <message>
        <source>“%1”不是量针直径；可用：以毫米计的正数，例如 3.58</source>
        <translation>&quot;%1&quot; is not a wire; accepted: a positive diameter in mm, e.g. 3.58</translation>
    </message>
    <message>
        <source>“%1”不是公差等级；可选：%2</source>
        <translation>&quot;%1&quot; is not a class; accepted: %2</translation>
    </message>
    <message>
        <source>“%1”不是尺寸；可写成：%2</source>
        <translation>&quot;%1&quot; is not a size; accepted: %2</translation>
    </message>
    <message>
        <source>size 列与 whole、numerator、denominator 列不能同时出现</source>
        <translation>column size and the columns whole, numerator, denominator exclude each other</translation>
    </message>
    <message>
        <source>glossary：QUERY 为空；请给出要查的词，例如 bolt</source>
        <translation>glossary: QUERY is empty; give a word to look up, e.g. bolt</translation>
    </message>
    <message>
        <source>未知命令“%1”；命令有：%2</source>
        <translation>unknown command &quot;%1&quot;; the commands are: %2</translation>
    </message>
    <message>
        <source>%1：“%2”必须大于 0</source>
        <translation>%1: &quot;%2&quot; must be greater than 0</translation>
    </message>
    <message>
        <source>“%1”不是整数</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>“%1”不是一个数；请给一个数，例如 12 或 1.75</source>
        <translation>&quot;%1&quot; is not a number; give one number, e.g. 12 or 1.75</translation>
    </message>
    <message>
        <source>%1：“%2”不是 1 或以上的整数</source>
        <translation>%1: &quot;%2&quot; is not a whole number of 1 or more</translation>
    </message>
    <message>
        <source>%1：分数“%2”没有分母</source>
        <translation>%1: the fraction &quot;%2&quot; has no denominator</translation>
    </message>
    <message>
        <source>%1：“%2”不能小于 0</source>
        <translation>%1: &quot;%2&quot; must not be below 0</translation>
    </message>
    <message>
        <source>%1：尺寸必须大于 0</source>
        <translation>%1: the size must be greater than 0</translation>
    </message>
    <message>
        <source>%1：“%2”大于直径“%3”</source>
        <translation>%1: &quot;%2&quot; is larger than the diameter &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1：螺距 1/%2 英寸大于尺寸</source>
        <translation>%1: a pitch of 1/%2 inch is larger than the size</translation>
    </message>
    <message>
        <source>“%1”不是读数；可用：以毫米计的正数，例如 40.6</source>
        <translation>&quot;%1&quot; is not a reading; accepted: a positive number in mm, e.g. 40.6</translation>
    </message>
    <message>
        <source>limits：缺少 THREAD；请给出螺纹标记，例如 M12x1.75-6H/6g</source>
        <translation>limits: THREAD is missing; give a designation, e.g. M12x1.75-6H/6g</translation>
    </message>
    <message>
        <source>limits：THREAD 与 --batch 不能同时给出</source>
        <translation>limits: THREAD and --batch exclude each other</translation>
    </message>
    <message>
        <source>limits 的批量文件只有一列：thread</source>
        <translation>the batch of limits has one column, thread</translation>
    </message>
    <message>
        <source>series：“%1”不是螺纹系列；可选：%2</source>
        <translation>series: &quot;%1&quot; is not a series; accepted: %2</translation>
    </message>
    <message>
        <source>“%1”不是量针直径；可用：以毫米计的正数、best 或 nearest</source>
        <translation>&quot;%1&quot; is not a wire; accepted: a positive diameter in mm, best or nearest</translation>
    </message>
    <message>
        <source>wires：“%1”不是螺纹命令；可用：%2</source>
        <translation>wires: &quot;%1&quot; is not a thread command; accepted: %2</translation>
    </message>
</context>
<context>
    <name>tarnwick::sheet</name>
    <message>
        <source>螺纹测量记录</source>
        <translation>Thread inspection sheet</translation>
    </message>
    <message>
        <source>未输入螺纹尺寸</source>
        <translation>No thread size entered</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>实测</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>检验</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>tarnwick::window::InspectionDialog</name>
    <message>
        <source>检验</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>读数、三针和量球均以毫米计（英制螺纹亦同）。</source>
        <translation>Readings, wires and balls in millimetres (on the inch tabs too).</translation>
    </message>
    <message>
        <source>三针/量球 (mm)</source>
        <translation>Wire/ball (mm)</translation>
    </message>
    <message>
        <source>读数 (mm)</source>
        <translation>Reading (mm)</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>请先在标签页上输入可计算的螺纹尺寸。</source>
        <translation>Enter a thread on the tab that can be calculated first.</translation>
    </message>
    <message>
        <source>三针/量球直径</source>
        <translation>wire or ball diameter</translation>
    </message>
    <message>
        <source>读数</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>内螺纹两球间距</source>
        <translation>Nut, between two balls</translation>
    </message>
    <message>
        <source>填入测量单</source>
        <translation>Put on the sheet</translation>
    </message>
    <message>
        <source>三针/量球无法落入牙槽</source>
        <translation>Wire or ball cannot sit in the groove</translation>
    </message>
    <message>
        <source>无此读数的中径</source>
        <translation>No pitch diameter gives this reading</translation>
    </message>
    <message>
        <source>无公差带，不判定</source>
        <translation>No class: not judged</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>Within</translation>
    </message>
    <message>
        <source>超出上限 %1 mm</source>
        <translation>Over by %1 mm</translation>
    </message>
    <message>
        <source>低于下限 %1 mm</source>
        <translation>Under by %1 mm</translation>
    </message>
    <message>
        <source>中径 %1（偏差 %2）</source>
        <translation>Pitch dia. %1 (deviation %2)</translation>
    </message>
    <message>
        <source>比较仪 M %1 … %2</source>
        <translation>Comparator M %1 … %2</translation>
    </message>
    <message>
        <source>基本中径时 M %1</source>
        <translation>M at basic pitch dia. %1</translation>
    </message>
    <message>
        <source>内螺纹中径 %1（偏差 %2）</source>
        <translation>Nut pitch dia. %1 (deviation %2)</translation>
    </message>
    <message>
        <source>基本中径时 %1</source>
        <translation>At basic D2 %1</translation>
    </message>
    <message>
        <source>两球间距 %1 … %2</source>
        <translation>Between balls %1 … %2</translation>
    </message>
    <message>
        <source>理论量球 %1</source>
        <translation>Best ball %1</translation>
    </message>
    <message>
        <source>检验…</source>
        <translation>Inspect…</translation>
    </message>
</context>
</TS>
