<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>Digit Input2</source>
        <translation>数字输入2</translation>
    </message>
    <message>
        <source>Digit Input1 or Digit Input2</source>
        <translation>数字输入1或数字输入2</translation>
    </message>
    <message>
        <source>Digit Input1 and Digit Input2</source>
        <translation>数字输入1且数字输入2</translation>
    </message>
    <message>
        <source>2G</source>
        <translation>2G</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>4G First</source>
        <translation>4G优先</translation>
    </message>
    <message>
        <source>4G Only</source>
        <translation>仅4G</translation>
    </message>
    <message>
        <source>3G First</source>
        <translation>3G优先</translation>
    </message>
    <message>
        <source>3G Only</source>
        <translation>仅3G</translation>
    </message>
    <message>
        <source>2G First</source>
        <translation>2G优先</translation>
    </message>
    <message>
        <source>2G Only</source>
        <translation>仅2G</translation>
    </message>
</context>
</TS>
