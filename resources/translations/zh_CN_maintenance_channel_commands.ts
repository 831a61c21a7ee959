<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>Channel &gt;</source>
        <translation>通道 &gt;</translation>
    </message>
    <message>
        <source>Max Resp Time</source>
        <translation>最大响应时间</translation>
    </message>
    <message>
        <source>Max Retry Times</source>
        <translation>最大重试次数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Slave ID</source>
        <translation>从站 ID</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>有符号</translation>
    </message>
    <message>
        <source>Decimal
Place</source>
        <translation>小数
位数</translation>
    </message>
    <message>
        <source>Channel ID</source>
        <translation>通道 ID</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Fetch</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Up to 8 channels</source>
        <translation>最多 8 个通道</translation>
    </message>
    <message>
        <source>Up to %1 channels</source>
        <translation>最多 %1 个通道</translation>
    </message>
    <message>
        <source>Execution Interval</source>
        <translation>执行间隔</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Read command From Device</source>
        <translation>从设备读取指令</translation>
    </message>
    <message>
        <source>Open a command File</source>
        <translation>打开指令文件</translation>
    </message>
    <message>
        <source>Save the command to Device</source>
        <translation>保存指令到设备</translation>
    </message>
    <message>
        <source>Save the command as File</source>
        <translation>将指令另存为文件</translation>
    </message>
    <message>
        <source>Setting &gt; Setting-Edit</source>
        <translation>设置 &gt; 设置编辑</translation>
    </message>
    <message>
        <source>Configuration for command NO.</source>
        <translation>指令配置 NO.</translation>
    </message>
    <message>
        <source>Configuration for command NO.%1</source>
        <translation>指令配置 NO.%1</translation>
    </message>
    <message>
        <source>Time(local time)</source>
        <translation>时间(本地时间)</translation>
    </message>
    <message>
        <source>If</source>
        <translation>若</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>则</translation>
    </message>
    <message>
        <source>Click to delete action setup</source>
        <translation>点击删除动作设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click to add action setup&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;点击添加动作设置&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click to delete action setup&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;点击删除动作设置&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Only letter, number, comma, period, separator,blank and  exclamation mark are allowed, and the maximum character length is 60.</source>
        <translation>只允许输入字母、数字、逗号、句号、分隔符、空格和感叹号，最大字符长度为 60。</translation>
    </message>
    <message>
        <source>Only letter, number, comma, period, separator and  exclamation mark are allowed, and the maximum character length is 60.</source>
        <translation>只允许输入字母、数字、逗号、句号、分隔符和感叹号，最大字符长度为 60。</translation>
    </message>
    <message>
        <source>content is</source>
        <translation>内容为</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>延迟时间</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Low level</source>
        <translation>低电平</translation>
    </message>
    <message>
        <source>High level</source>
        <translation>高电平</translation>
    </message>
    <message>
        <source>is continued  for     </source>
        <translation>持续     </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;It will not be allowed to trigger again until the locktime has elapsed.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;在锁定时间结束之前，不允许再次触发。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>It will not be allowed to trigger again until the locktime has elapsed.</source>
        <translation>在锁定时间结束之前，不允许再次触发。</translation>
    </message>
    <message>
        <source>Set lockout time</source>
        <translation>设置锁定时间</translation>
    </message>
    <message>
        <source>containing</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Maintenance &gt;</source>
        <translation>维护 &gt;</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>FOTA:</source>
        <translation>在线升级：</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升级</translation>
    </message>
    <message>
        <source>New Version Available: %1</source>
        <translation>有新版本可用：%1</translation>
    </message>
    <message>
        <source>Your device is up to date.</source>
        <translation>您的设备已是最新版本。</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>域名：</translation>
    </message>
    <message>
        <source>Update Locally</source>
        <translation>本地升级</translation>
    </message>
    <message>
        <source>Please choose image</source>
        <translation>请选择固件镜像</translation>
    </message>
    <message>
        <source>Upgrade Bootloader</source>
        <translation>升级引导程序</translation>
    </message>
    <message>
        <source>Please choose bootloader</source>
        <translation>请选择引导程序文件</translation>
    </message>
    <message>
        <source>Restore Factory Defaults</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Backup and Reset</source>
        <translation>备份与重置</translation>
    </message>
    <message>
        <source>Config Backup</source>
        <translation>配置备份</translation>
    </message>
    <message>
        <source>Config File</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
</TS>
