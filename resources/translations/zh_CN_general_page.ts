<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>General &gt;</source>
        <translation>常规设置 &gt;</translation>
    </message>
</context>
</TS>
