<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>common::cli</name>
    <message>
        <source>没有这个文件</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>没有读取权限</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>it cannot be opened</translation>
    </message>
    <message>
        <source>--batch：无法读取“%1”：这是一个文件夹</source>
        <translation>--batch: cannot read &quot;%1&quot;: it is a folder</translation>
    </message>
    <message>
        <source>--batch：无法读取“%1”：%2</source>
        <translation>--batch: cannot read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--batch：“%1”没有标题行</source>
        <translation>--batch: &quot;%1&quot; has no header row</translation>
    </message>
    <message>
        <source>第 %1 行：标题行：%2</source>
        <translation>line %1: the header row: %2</translation>
    </message>
    <message>
        <source>读入 1 行，算出 %1 行，拒绝 %2 行</source>
        <translation>1 row read, %1 computed, %2 refused</translation>
    </message>
    <message>
        <source>读入 %1 行，算出 %2 行，拒绝 %3 行</source>
        <translation>%1 rows read, %2 computed, %3 refused</translation>
    </message>
    <message>
        <source>多余的参数“%1”</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 重复给出</source>
        <translation>%1 given twice</translation>
    </message>
    <message>
        <source>%1 缺少值</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 与 %2 不能同时给出</source>
        <translation>%1 excludes %2</translation>
    </message>
    <message>
        <source>缺少命令</source>
        <translation>A subcommand is required</translation>
    </message>
    <message>
        <source>--format：“%1”不是输出格式；可选：table, csv, tsv, json</source>
        <translation>--format: &quot;%1&quot; is not a format; accepted: table, csv, tsv, json</translation>
    </message>
    <message>
        <source>--lang：“%1”不是语言；可选：zh, en</source>
        <translation>--lang: &quot;%1&quot; is not a language; accepted: zh, en</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 列</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>第 %1 行：“%2”列出现两次</source>
        <translation>line %1: column &quot;%2&quot; appears twice</translation>
    </message>
    <message>
        <source>有 %1 个字段，但标题行只有 %2 个</source>
        <translation>%1 fields, but the header has %2</translation>
    </message>
    <message>
        <source>为空，也没有选项给出</source>
        <translation>is empty, and no option gives it</translation>
    </message>
    <message>
        <source>未知选项 %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>运行 %1 --help 查看%2。</source>
        <translation>Run %1 --help for %2.</translation>
    </message>
    <message>
        <source>命令和选项</source>
        <translation>the commands and options</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>the options</translation>
    </message>
    <message>
        <source>输出未能完整写入</source>
        <translation>the output could not be written</translation>
    </message>
    <message>
        <source>无法在“%1”里建立文件：%2</source>
        <translation>cannot create a file in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法把文件放到“%1”：%2</source>
        <translation>cannot put the file in place as &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>写入出错：%1</source>
        <translation>write error: %1</translation>
    </message>
    <message>
        <source>引号没有闭合</source>
        <translation>unclosed quote</translation>
    </message>
    <message>
        <source>一行超过 1 MiB</source>
        <translation>a line longer than 1 MiB</translation>
    </message>
    <message>
        <source>未加引号的字段里有引号，或闭合引号后还有文字</source>
        <translation>a quote inside a field that is not quoted, or text after a closing quote</translation>
    </message>
</context>
<context>
    <name>common::window::Results</name>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>另存为 PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>无法保存 %1：%2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>复制结果</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>另存为 PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>已复制 %1 行</source>
        <translation>Copied %1 rows</translation>
    </message>
    <message>
        <source>已保存 %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>已打印 %1</source>
        <translation>Printed %1</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印(不预览)…</source>
        <translation>Print without preview…</translation>
    </message>
</context>
</TS>
