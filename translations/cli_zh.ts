<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>cli</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a value of --lang and its language, in a message</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the values of --lang in a message</comment>
        <translation>、</translation>
    </message>
    <message>
        <source> or </source>
        <comment>before the last value of --lang in a message</comment>
        <translation>或 </translation>
    </message>
    <message>
        <source>--lang needs a value: %1</source>
        <translation>--lang 需要一个值：%1</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: use %2</source>
        <translation>未知语言“%1”：请使用 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a value of --lang and its language, in the help</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the values of --lang in the help</comment>
        <translation>，</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the language codes</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>rp16-cli works on radio image files (the 1024 bytes of the radio&apos;s memory).

Usage: rp16-cli COMMAND [ARGUMENTS] [--lang N]
       rp16-cli COMMAND --help

Commands:</source>
        <translation>rp16-cli 用于处理电台映像文件（电台存储器的 1024 字节）。

用法：rp16-cli 命令 [参数] [--lang N]
      rp16-cli 命令 --help

命令：</translation>
    </message>
    <message>
        <source>Options:
  --lang N       language of texts and messages: %1
                 (also %2); without it, the language of the locale
  -h, --help     this help, or with a command, help on that command
  -v, --version  the version of rp16-cli

Exit status: 0 success, 1 a file or the radio failed, 2 a wrong command line.</source>
        <translation>选项：
  --lang N       文本和消息的语言：%1（也可用 %2）；
                 不指定时使用系统区域设置的语言
  -h, --help     显示本帮助；与命令一起使用时显示该命令的帮助
  -v, --version  显示 rp16-cli 的版本

退出状态：0 成功，1 文件或电台操作失败，2 命令行有误。</translation>
    </message>
    <message>
        <source>rp16-cli: no command given. Try &quot;rp16-cli --help&quot;.</source>
        <translation>rp16-cli：未指定命令。请运行“rp16-cli --help”。</translation>
    </message>
    <message>
        <source>rp16-cli: unknown command &quot;%1&quot;. Try &quot;rp16-cli --help&quot;.</source>
        <translation>rp16-cli：未知命令“%1”。请运行“rp16-cli --help”。</translation>
    </message>
</context>
</TS>
