<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>the value of the </source>
        <translation>数值：</translation>
    </message>
    <message>
        <source>the value of </source>
        <translation>数值：</translation>
    </message>
    <message>
        <source>the signal is weak</source>
        <translation>信号弱</translation>
    </message>
    <message>
        <source>a message is received</source>
        <translation>收到短信</translation>
    </message>
    <message>
        <source>counter%1 >= %2</source>
        <translation>计数器%1 >= %2</translation>
    </message>
</context>
</TS>
