<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>calc</name>
    <message>
        <source>“%1”的数值太大。</source>
        <translation>The value of “%1” is too large.</translation>
    </message>
    <message>
        <source>“%1”一栏的“%2”不是一个数。</source>
        <translation>“%2” in the field “%1” is not a number. </translation>
    </message>
    <message>
        <source>引号 &quot;、反斜杠 \ 与换行
</source>
        <translation>A quote &quot;, a backslash \ and&apos;a line
</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>“%1”不是一个数；请给一个数，例如 12。</source>
        <translation>&quot;%1&quot; is not a number; give one, e.g. 12.</translation>
    </message>
    <message>
        <source>未译</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>螺距</source>
        <translation>pitch</translation>
    </message>
</context>
</TS>
