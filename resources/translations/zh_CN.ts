<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>zelkTool</name>
    <message>
        <source>Serial Port Settings</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Connecting to device, please wait...</source>
        <translation>正在连接设备，请稍候...</translation>
    </message>
    <message>
        <source>Serial information  &gt;</source>
        <translation>串口信息  &gt;</translation>
    </message>
    <message>
        <source>Connect..</source>
        <translation>连接..</translation>
    </message>
    <message>
        <source>Settings &gt;</source>
        <translation>设置 &gt;</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>LoRaWAN Settings</source>
        <translation>LoRaWAN 设置</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Status &gt;</source>
        <translation>状态 &gt;</translation>
    </message>
    <message>
        <source>Power On</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>Network Status:</source>
        <translation>网络状态：</translation>
    </message>
    <message>
        <source>Signal Strength:</source>
        <translation>信号强度：</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <source>Local Time:</source>
        <translation>本地时间：</translation>
    </message>
    <message>
        <source>Partnumber:</source>
        <translation>料号：</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>输出：</translation>
    </message>
    <message>
        <source>Analog1:</source>
        <translation>模拟量1：</translation>
    </message>
    <message>
        <source>Analog2:</source>
        <translation>模拟量2：</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>输入：</translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>PN:</source>
        <translation>PN：</translation>
    </message>
    <message>
        <source>IMEI:</source>
        <translation>IMEI：</translation>
    </message>
    <message>
        <source>IMSI:</source>
        <translation>IMSI：</translation>
    </message>
    <message>
        <source>ICCID:</source>
        <translation>ICCID：</translation>
    </message>
    <message>
        <source>Device EUI:</source>
        <translation>设备 EUI：</translation>
    </message>
    <message>
        <source>Device Status:</source>
        <translation>设备状态：</translation>
    </message>
    <message>
        <source>Join Status:</source>
        <translation>入网状态：</translation>
    </message>
    <message>
        <source>RSSI/SNR:</source>
        <translation>RSSI/SNR：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>温度：</translation>
    </message>
    <message>
        <source>Humidity:</source>
        <translation>湿度：</translation>
    </message>
    <message>
        <source>Activity Level (PIR):</source>
        <translation>活动量 (PIR)：</translation>
    </message>
    <message>
        <source>Soil Moisture:</source>
        <translation>土壤湿度：</translation>
    </message>
    <message>
        <source>Illumination:</source>
        <translation>光照度：</translation>
    </message>
    <message>
        <source>CO2:</source>
        <translation>CO2：</translation>
    </message>
    <message>
        <source>Conductivity:</source>
        <translation>电导率：</translation>
    </message>
    <message>
        <source>TVOC:</source>
        <translation>TVOC：</translation>
    </message>
    <message>
        <source>Barometric Pressure:</source>
        <translation>大气压力：</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>压力：</translation>
    </message>
    <message>
        <source>Liquid Level:</source>
        <translation>液位：</translation>
    </message>
    <message>
        <source>Distance / Level:</source>
        <translation>距离 / 液位：</translation>
    </message>
    <message>
        <source>PAR:</source>
        <translation>PAR：</translation>
    </message>
    <message>
        <source>Valve1 Status:</source>
        <translation>阀门1状态：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Counter1:</source>
        <translation>计数器1：</translation>
    </message>
    <message>
        <source>Valve2 Status:</source>
        <translation>阀门2状态：</translation>
    </message>
    <message>
        <source>Counter2:</source>
        <translation>计数器2：</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>电池电量：</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>电压：</translation>
    </message>
    <message>
        <source>Channel Mask:</source>
        <translation>信道掩码：</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>计数值</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>信道：</translation>
    </message>
    <message>
        <source>Datarate:</source>
        <translation>数据速率：</translation>
    </message>
    <message>
        <source>Rx2DR:</source>
        <translation>Rx2DR：</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Uplink Frame-counter:</source>
        <translation>上行帧计数：</translation>
    </message>
    <message>
        <source>Downlink Frame-counter:</source>
        <translation>下行帧计数：</translation>
    </message>
    <message>
        <source>Device Time:</source>
        <translation>设备时间：</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Certificates(X.509)</source>
        <translation>证书(X.509)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Beijing Server</source>
        <translation>北京服务器</translation>
    </message>
    <message>
        <source>Frankfurt Server</source>
        <translation>法兰克福服务器</translation>
    </message>
    <message>
        <source>Singapore Server</source>
        <translation>新加坡服务器</translation>
    </message>
    <message>
        <source>Digital Input</source>
        <translation>数字输入</translation>
    </message>
    <message>
        <source>Pulse Counte</source>
        <translation>脉冲计数</translation>
    </message>
    <message>
        <source>Digital Input1</source>
        <translation>数字输入1</translation>
    </message>
    <message>
        <source>Counter1</source>
        <translation>计数器1</translation>
    </message>
    <message>
        <source>Digital Input2</source>
        <translation>数字输入2</translation>
    </message>
    <message>
        <source>Counter2</source>
        <translation>计数器2</translation>
    </message>
    <message>
        <source>Digital Output1</source>
        <translation>数字输出1</translation>
    </message>
    <message>
        <source>Digital Output2</source>
        <translation>数字输出2</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Pull Down</source>
        <translation>下拉</translation>
    </message>
    <message>
        <source>Pull Up</source>
        <translation>上拉</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>断电</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>上电</translation>
    </message>
    <message>
        <source>Last working status</source>
        <translation>保持断电前状态</translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无校验</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>1 bits</source>
        <translation>1 位</translation>
    </message>
    <message>
        <source>2 bits</source>
        <translation>2 位</translation>
    </message>
    <message>
        <source>TCP Server</source>
        <translation>TCP 服务器</translation>
    </message>
    <message>
        <source>UDP Server</source>
        <translation>UDP 服务器</translation>
    </message>
    <message>
        <source>Coil</source>
        <translation>线圈</translation>
    </message>
    <message>
        <source>Discrete</source>
        <translation>离散输入</translation>
    </message>
    <message>
        <source>Input Register(INT16)</source>
        <translation>输入寄存器(INT16)</translation>
    </message>
    <message>
        <source>Input Register(INT32)</source>
        <translation>输入寄存器(INT32)</translation>
    </message>
    <message>
        <source>Input Register(Float)</source>
        <translation>输入寄存器(浮点)</translation>
    </message>
    <message>
        <source>Holding Register(INT16)</source>
        <translation>保持寄存器(INT16)</translation>
    </message>
    <message>
        <source>Holding Register(INT32)</source>
        <translation>保持寄存器(INT32)</translation>
    </message>
    <message>
        <source>Holding Register(Float)</source>
        <translation>保持寄存器(浮点)</translation>
    </message>
    <message>
        <source>Input Register(INT32 with upper 16 bits)</source>
        <translation>输入寄存器(INT32 高16位在前)</translation>
    </message>
    <message>
        <source>Input Register(INT32 with lower 16 bits)</source>
        <translation>输入寄存器(INT32 低16位在前)</translation>
    </message>
    <message>
        <source>Holding Register(INT32 with upper 16 bits)</source>
        <translation>保持寄存器(INT32 高16位在前)</translation>
    </message>
    <message>
        <source>Holding Register(INT32 with lower 16 bits)</source>
        <translation>保持寄存器(INT32 低16位在前)</translation>
    </message>
    <message>
        <source>Time(0 time zone)</source>
        <translation>时间(0时区)</translation>
    </message>
    <message>
        <source>The signal is weak</source>
        <translation>信号弱</translation>
    </message>
    <message>
        <source>Digital Input1 or Digital Input2</source>
        <translation>数字输入1或数字输入2</translation>
    </message>
    <message>
        <source>Digital Input1 and Digital Input2</source>
        <translation>数字输入1和数字输入2</translation>
    </message>
    <message>
        <source>Received an message</source>
        <translation>收到短信</translation>
    </message>
    <message>
        <source>The device restarts </source>
        <translation>设备重启 </translation>
    </message>
    <message>
        <source>Analog1</source>
        <translation>模拟量1</translation>
    </message>
    <message>
        <source>Analog2</source>
        <translation>模拟量2</translation>
    </message>
    <message>
        <source>Send a status message</source>
        <translation>发送状态短信</translation>
    </message>
    <message>
        <source>Send a custom message</source>
        <translation>发送自定义短信</translation>
    </message>
    <message>
        <source>Send an alarm</source>
        <translation>发送告警</translation>
    </message>
    <message>
        <source>Output1</source>
        <translation>输出1</translation>
    </message>
    <message>
        <source>Output2</source>
        <translation>输出2</translation>
    </message>
    <message>
        <source>Restart the device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>will be activate</source>
        <translation>将被激活</translation>
    </message>
    <message>
        <source>will be de-activate</source>
        <translation>将被取消激活</translation>
    </message>
    <message>
        <source>will change state</source>
        <translation>将改变状态</translation>
    </message>
    <message>
        <source>will follow the input to change</source>
        <translation>将跟随输入变化</translation>
    </message>
    <message>
        <source>will be activate </source>
        <translation>将被激活 </translation>
    </message>
    <message>
        <source>will be de-activate </source>
        <translation>将被取消激活 </translation>
    </message>
    <message>
        <source>goes active (rising edge-triggered)</source>
        <translation>变为有效（上升沿触发）</translation>
    </message>
    <message>
        <source>goes inactive (falling edge-triggered)</source>
        <translation>变为无效（下降沿触发）</translation>
    </message>
    <message>
        <source>changes state(trigger on rising or falling edge)</source>
        <translation>状态改变（上升沿或下降沿触发）</translation>
    </message>
    <message>
        <source>is active (high level triggered)</source>
        <translation>处于有效（高电平触发）</translation>
    </message>
    <message>
        <source>is inactive (low level triggered)</source>
        <translation>处于无效（低电平触发）</translation>
    </message>
    <message>
        <source>above</source>
        <translation>高于</translation>
    </message>
    <message>
        <source>below</source>
        <translation>低于</translation>
    </message>
    <message>
        <source>within</source>
        <translation>介于</translation>
    </message>
    <message>
        <source>false</source>
        <translation>假</translation>
    </message>
    <message>
        <source>true</source>
        <translation>真</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>周末</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Closing the rendivo will disconnect you from device.Are you sure you want to disconnect ?</source>
        <translation>关闭 Rendivo 将断开与设备的连接。确定要断开连接吗？</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Don't display this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>PasswordVerify</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>  Verify Password</source>
        <translation>  验证密码</translation>
    </message>
    <message>
        <source>     Password:</source>
        <translation>     密码：</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please put the NFC antenna close to the NFC reader.</source>
        <translation>请将 NFC 天线靠近 NFC 读卡器。</translation>
    </message>
</context>
<context>
    <name>SerialPortSetting</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>   Rendivo Settings</source>
        <translation>   Rendivo 设置</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Serial port            </source>
        <translation>串口            </translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>登录密码</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parity bits</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
</context>
<context>
    <name>UpgradeWnd</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Upgrading, please do not power off the device, after the upgrading has completed, the device will automactically restart.</source>
        <translation>正在升级，请勿断开设备电源，升级完成后设备将自动重启。</translation>
    </message>
</context>
<context>
    <name>WaitingWnd</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
</context>
<context>
    <name>choseProduct</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
