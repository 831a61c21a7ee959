<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>General &gt;</source>
        <translation>常规设置 &gt;</translation>
    </message>
    <message>
        <source>Failed to save. This configuration carries the risk of leaving the device out of control.</source>
        <translation>保存失败。此配置有使设备失去控制的风险。</translation>
    </message>
    <message>
        <source>Range：5-30.</source>
        <translation>范围：5-30。</translation>
    </message>
    <message>
        <source>Range：1-5.</source>
        <translation>范围：1-5。</translation>
    </message>
    <message>
        <source>Please enter a control center number at least.</source>
        <translation>请至少输入一个控制中心号码。</translation>
    </message>
    <message>
        <source>Failed to save, please enter at least one phone number for SMS receives.</source>
        <translation>保存失败，请至少输入一个接收短信的电话号码。</translation>
    </message>
    <message>
        <source>Failed to save. Valid value: 1 - 1400.</source>
        <translation>保存失败。有效值：1 - 1400。</translation>
    </message>
    <message>
        <source>This field is required.</source>
        <translation>此项为必填项。</translation>
    </message>
    <message>
        <source>Valid Range：1-3600.</source>
        <translation>有效范围：1-3600。</translation>
    </message>
    <message>
        <source>Valid Range：1-65535.</source>
        <translation>有效范围：1-65535。</translation>
    </message>
    <message>
        <source>Please enter a 6-character password.</source>
        <translation>请输入6位密码。</translation>
    </message>
    <message>
        <source>Only numbers and decimal point are allowed.</source>
        <translation>只允许输入数字和小数点。</translation>
    </message>
    <message>
        <source>Valid Range：-65535-65535.</source>
        <translation>有效范围：-65535-65535。</translation>
    </message>
    <message>
        <source>The value of Osh must be bigger than the value of Osl.</source>
        <translation>Osh 的值必须大于 Osl 的值。</translation>
    </message>
    <message>
        <source>Keep Alive Interval Range：30-1200.</source>
        <translation>保活间隔范围：30-1200。</translation>
    </message>
    <message>
        <source>Keep Alive Interval Range：1-3600.</source>
        <translation>保活间隔范围：1-3600。</translation>
    </message>
    <message>
        <source>The interval between Reporting Interval and Data Polling Interval should be small.</source>
        <translation>上报间隔与数据轮询间隔的差距应较小。</translation>
    </message>
    <message>
        <source>Report Interval Range：10-64800.</source>
        <translation>上报间隔范围：10-64800。</translation>
    </message>
    <message>
        <source>Valid Range：1-30.</source>
        <translation>有效范围：1-30。</translation>
    </message>
    <message>
        <source>Valid Range：1-120.</source>
        <translation>有效范围：1-120。</translation>
    </message>
    <message>
        <source>Invalid value.</source>
        <translation>无效的值。</translation>
    </message>
    <message>
        <source>New Password and Confirm Password do not match.</source>
        <translation>新密码与确认密码不一致。</translation>
    </message>
    <message>
        <source>Please enter a valid PIN code.</source>
        <translation>请输入有效的PIN码。</translation>
    </message>
    <message>
        <source>Please enter Client ID.</source>
        <translation>请输入Client ID。</translation>
    </message>
    <message>
        <source>Please enter Product Key.</source>
        <translation>请输入Product Key。</translation>
    </message>
    <message>
        <source>Please enter Device Secret.</source>
        <translation>请输入Device Secret。</translation>
    </message>
</context>
</TS>
