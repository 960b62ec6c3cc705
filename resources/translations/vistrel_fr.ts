<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>AacFileEncoder</name>
    <message>
        <source>无法生成 M4A 文件：%1</source>
        <translation>Impossible de créer le fichier M4A : %1</translation>
    </message>
</context>
<context>
    <name>AboutSettingsView</name>
    <message>
        <source>官网：</source>
        <translation>Site web : </translation>
    </message>
    <message>
        <source>联系邮箱：</source>
        <translation>Contact : </translation>
    </message>
    <message>
        <source>第三方组件与开源许可</source>
        <translation>Composants tiers et licences open source</translation>
    </message>
    <message>
        <source>隐私政策</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>OCR 在本地完成；选择在线翻译引擎时，仅识别出的文字会发送给对应服务商。截图本身不会离开你的电脑。</source>
        <translation>La reconnaissance de texte se fait sur cet ordinateur ; avec un moteur de traduction en ligne, seul le texte reconnu est envoyé à ce service. Les captures ne quittent jamais votre ordinateur.</translation>
    </message>
    <message>
        <source>界面使用 Qt（LGPL-3.0）。各组件随发行版软件包以动态库提供，完整许可文本见 /usr/share/doc/&lt;软件包名&gt;/copyright。</source>
        <translation>L&apos;interface utilise Qt (LGPL-3.0). Chaque composant est fourni comme bibliothèque partagée par les paquets de la distribution ; les textes complets des licences sont dans /usr/share/doc/&lt;paquet&gt;/copyright.</translation>
    </message>
    <message>
        <source>WebP 编码使用 libwebp，遵循 BSD-3-Clause 许可：Copyright (c) 2010, Google Inc. All rights reserved. 完整许可文本见 /usr/share/doc/libwebp7/copyright。</source>
        <translation>L&apos;encodage WebP utilise libwebp sous licence BSD-3-Clause : Copyright (c) 2010, Google Inc. All rights reserved. Le texte complet de la licence est dans /usr/share/doc/libwebp7/copyright.</translation>
    </message>
    <message>
        <source>MP3 编码使用 LAME（libmp3lame），遵循 LGPL-2.0 许可，作为独立的动态库 libmp3lame.so.0 链接，可单独替换；完整许可文本见 /usr/share/doc/libmp3lame0/copyright，源代码可从 LAME 项目网站 lame.sourceforge.io 获取。</source>
        <translation>L&apos;encodage MP3 utilise LAME (libmp3lame) sous licence LGPL-2.0, lié comme bibliothèque partagée distincte libmp3lame.so.0, remplaçable séparément ; le texte complet de la licence est dans /usr/share/doc/libmp3lame0/copyright et le code source est disponible sur le site du projet LAME, lame.sourceforge.io.</translation>
    </message>
    <message>
        <source>HEIC 编解码使用 libheif（LGPL-3.0）与 x265（GPL-2.0）；录屏使用 FFmpeg 的 libavcodec、libavformat 等库（LGPL-2.1 或更高版本，含 x264/x265 编码器时为 GPL-2.0 或更高版本）。</source>
        <translation>Le HEIC utilise libheif (LGPL-3.0) et x265 (GPL-2.0) ; l&apos;enregistrement d&apos;écran utilise libavcodec, libavformat et d&apos;autres bibliothèques de FFmpeg (LGPL-2.1 ou ultérieure ; GPL-2.0 ou ultérieure avec les encodeurs x264/x265).</translation>
    </message>
    <message>
        <source>文字识别使用 Tesseract（Apache-2.0），人脸检测使用 OpenCV（Apache-2.0），离线翻译使用 Apertium（GPL-3.0，作为独立程序运行），Key 通过 QtKeychain（BSD-3-Clause）保存在系统钥匙串。</source>
        <translation>La reconnaissance de texte utilise Tesseract (Apache-2.0), la détection des visages OpenCV (Apache-2.0), la traduction hors ligne Apertium (GPL-3.0, exécuté comme programme distinct) ; les clés sont conservées dans le trousseau du système via QtKeychain (BSD-3-Clause).</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>本地截图、标注与 OCR 工具</source>
        <translation>Captures, annotations et OCR en local</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>À propos de nous</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>无法开始录音，请检查麦克风权限。</source>
        <translation>Impossible de démarrer l’enregistrement. Vérifiez l’accès au microphone.</translation>
    </message>
    <message>
        <source>录音没有生成文件。</source>
        <translation>L’enregistrement n’a produit aucun fichier.</translation>
    </message>
    <message>
        <source>无法写入录音文件（%1）</source>
        <translation>Impossible d’écrire l’enregistrement audio (%1)</translation>
    </message>
</context>
<context>
    <name>CanvasTextEditor</name>
    <message>
        <source>Ctrl+↩ 完成 · Esc 取消</source>
        <translation>Ctrl+↩ Terminer · Échap Annuler</translation>
    </message>
</context>
<context>
    <name>CaptureController</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>s avant la capture · cliquer pour annuler</translation>
    </message>
    <message>
        <source>截图失败</source>
        <translation>Échec de la capture</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>保存截图</source>
        <translation>Enregistrer la capture</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>请先关闭这个窗口，再截图</source>
        <translation>Fermez d&apos;abord cette fenêtre, puis faites la capture</translation>
    </message>
</context>
<context>
    <name>CaptureError</name>
    <message>
        <source>截图失败：%1</source>
        <translation>Échec de la capture : %1</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>L&apos;écran correspondant est introuvable.</translation>
    </message>
    <message>
        <source>没有找到可截取的窗口。</source>
        <translation>Aucune fenêtre à capturer n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>截图超时，请检查屏幕录制权限后重试。</source>
        <translation>La capture a expiré. Vérifiez l&apos;autorisation d&apos;enregistrement de l&apos;écran puis réessayez.</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>Cette session n’autorise pas les captures. Choisissez une session X11 (Xorg) à l’écran de connexion, ou autorisez Vistrel dans les réglages de confidentialité du bureau, puis relancez l’application.</translation>
    </message>
</context>
<context>
    <name>CaptureHistoryStore</name>
    <message>
        <source>找不到存放截图历史的文件夹。</source>
        <translation>Le dossier de l&apos;historique des captures est introuvable.</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>Impossible de créer les données de l&apos;image</translation>
    </message>
    <message>
        <source>截图历史中有无法使用的记录，且无法另存，截图历史暂不更新。</source>
        <translation>L&apos;historique des captures contient des entrées inutilisables qui n&apos;ont pas pu être mises de côté ; l&apos;historique n&apos;est plus mis à jour pour l&apos;instant.</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>截图历史中有 %1 条记录无法使用，已另存到 %2；相关文件保留在原处：%3</source>
        <translation>%1 entrées de l&apos;historique des captures étaient inutilisables et ont été enregistrées dans %2 ; leurs fichiers restent à leur place : %3</translation>
    </message>
    <message>
        <source>截图历史不可用：%1</source>
        <translation>L&apos;historique des captures est indisponible : %1</translation>
    </message>
    <message>
        <source>无法打开截图历史的清单：%1</source>
        <translation>Impossible d&apos;ouvrir la liste de l&apos;historique des captures : %1</translation>
    </message>
    <message>
        <source>无法读取截图历史，也无法另存其清单，截图历史暂不更新。</source>
        <translation>L&apos;historique des captures est illisible et sa liste ne peut pas être mise de côté ; l&apos;historique n&apos;est plus mis à jour pour l&apos;instant.</translation>
    </message>
    <message>
        <source>无法读取截图历史的清单，已从图片文件重新列出 %1 张截图；原清单已保存为 %2。</source>
        <translation>La liste de l&apos;historique des captures était illisible ; %1 captures ont été listées à nouveau depuis leurs fichiers. L&apos;ancienne liste a été gardée sous %2.</translation>
    </message>
</context>
<context>
    <name>CaptureToolbarSettingsView</name>
    <message>
        <source>恢复默认</source>
        <translation>Rétablir par défaut</translation>
    </message>
    <message>
        <source>拖动调整顺序；开关控制显示；点击行尾的分割线可添加或移除分隔。所有按钮都可以隐藏，取消与完成仍可用 Esc / Return 触发。仅影响区域截图和截图后的内联工具条，独立编辑器不受影响。</source>
        <translation>Faites glisser pour réordonner ; les interrupteurs affichent ou masquent les éléments ; cliquez sur la barre en fin de ligne pour ajouter ou retirer un séparateur. Tous les boutons peuvent être masqués : Annuler et Terminer restent accessibles avec Échap / Entrée. Seules les barres de la capture de zone sont concernées, pas la fenêtre de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>ColorChipButton</name>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>ColorGrid</name>
    <message>
        <source>自定义颜色…</source>
        <translation>Couleur personnalisée…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>多余的参数：%1</source>
        <translation>Argument en trop : %1</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>Commande inconnue : %1</translation>
    </message>
    <message>
        <source>用法：vistrel [命令]
不带命令时启动 Vistrel；它已在运行时，命令交给正在运行的 Vistrel。

命令：
</source>
        <translation>Utilisation : vistrel [commande]
Sans commande, démarre Vistrel ; s’il est déjà lancé, la commande est transmise au Vistrel en cours.

Commandes :
</translation>
    </message>
    <message>
        <source>显示版本</source>
        <translation>Afficher la version</translation>
    </message>
    <message>
        <source>显示此帮助</source>
        <translation>Afficher cette aide</translation>
    </message>
    <message>
        <source>ocr 需要一个图片文件，或用 - 表示标准输入。</source>
        <translation>ocr attend un fichier image, ou - pour l’entrée standard.</translation>
    </message>
    <message>
        <source>识别图片文件（- 为标准输入）中的文字</source>
        <translation>Reconnaître le texte d’un fichier image (- pour l’entrée standard)</translation>
    </message>
</context>
<context>
    <name>CommandLineAdaptor</name>
    <message>
        <source>只接受同一用户的请求。</source>
        <translation>Seules les requêtes du même utilisateur sont acceptées.</translation>
    </message>
    <message>
        <source>命令行过长。</source>
        <translation>La ligne de commande est trop longue.</translation>
    </message>
    <message>
        <source>未知的命令：%1</source>
        <translation>Commande inconnue : %1</translation>
    </message>
</context>
<context>
    <name>CountdownView</name>
    <message>
        <source>秒后截图 · 点击取消</source>
        <translation>s avant la capture · cliquer pour annuler</translation>
    </message>
</context>
<context>
    <name>EditorTextRecognition</name>
    <message>
        <source>识别并翻译中…</source>
        <translation>Reconnaissance et traduction…</translation>
    </message>
    <message>
        <source>识别中…</source>
        <translation>Reconnaissance…</translation>
    </message>
    <message>
        <source>识别失败</source>
        <translation>Échec de la reconnaissance</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>没有可翻译的文字</source>
        <translation>Aucun texte à traduire</translation>
    </message>
</context>
<context>
    <name>EditorWindowController</name>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>Le presse-papiers ne contient pas d’image.</translation>
    </message>
    <message>
        <source>无法把图片放到剪贴板。</source>
        <translation>Impossible de placer l’image dans le presse-papiers.</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>正在保存…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>没有可更新的贴图。</source>
        <translation>Aucune épingle à mettre à jour.</translation>
    </message>
    <message>
        <source>正在复制…</source>
        <translation>Copie en cours…</translation>
    </message>
    <message>
        <source>截图 %1</source>
        <translation>Capture %1</translation>
    </message>
</context>
<context>
    <name>EmojiPicker</name>
    <message>
        <source>更多分类</source>
        <translation>Autres catégories</translation>
    </message>
    <message>
        <source>笑脸</source>
        <translation>Émoticônes</translation>
    </message>
    <message>
        <source>人物</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>动物</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>美食</source>
        <translation>Nourriture</translation>
    </message>
    <message>
        <source>活动</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>出行</source>
        <translation>Voyages</translation>
    </message>
    <message>
        <source>物品</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>旗帜</source>
        <translation>Drapeaux</translation>
    </message>
</context>
<context>
    <name>EntryPoint</name>
    <message>
        <source>vistrel：已中断。</source>
        <translation>vistrel : interrompu.</translation>
    </message>
    <message>
        <source>vistrel：无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>vistrel : impossible de joindre le Vistrel en cours : il démarre et s’arrête sans cesse.</translation>
    </message>
    <message>
        <source>vistrel：找不到图形显示（DISPLAY 未设置），请在桌面会话中启动。</source>
        <translation>vistrel : aucun affichage graphique (DISPLAY n’est pas défini) ; lancez-le dans une session de bureau.</translation>
    </message>
    <message>
        <source>vistrel：无法载入程序库，请重新安装 Vistrel：%1</source>
        <translation>vistrel : impossible de charger la bibliothèque du programme, veuillez réinstaller Vistrel : %1</translation>
    </message>
    <message>
        <source>vistrel：正在运行的 Vistrel 没有响应。</source>
        <translation>vistrel : le Vistrel en cours d’exécution ne répond pas.</translation>
    </message>
    <message>
        <source>设置已重置</source>
        <translation>Réglages réinitialisés</translation>
    </message>
</context>
<context>
    <name>FileMove</name>
    <message>
        <source>目标文件已存在。</source>
        <translation>Le fichier de destination existe déjà.</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>跟随系统</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>开机启动</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>保存到剪贴板</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>Enregistrer localement</translation>
    </message>
    <message>
        <source>回车键默认动作</source>
        <translation>Action de la touche Entrée</translation>
    </message>
    <message>
        <source>保存到文件</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>保存到剪贴板与文件</source>
        <translation>Copier et enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Reconnaître le texte</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Reconnaître et traduire</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>双击动作</source>
        <translation>Action du double-clic</translation>
    </message>
    <message>
        <source>截图完成时播放声音</source>
        <translation>Jouer un son à la fin d&apos;une capture</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>Captures récentes</translation>
    </message>
    <message>
        <source>保留数量</source>
        <translation>Nombre conservé</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>Effacer les captures récentes</translation>
    </message>
    <message>
        <source>截图完成后自动在本机保存一份副本，误覆盖剪贴板也能从托盘菜单找回。</source>
        <translation>Une copie de chaque capture est gardée sur cet ordinateur : elle reste accessible depuis le menu de la barre d&apos;état même si le presse-papiers a été remplacé.</translation>
    </message>
    <message>
        <source>Pin 窗口</source>
        <translation>Fenêtres épinglées</translation>
    </message>
    <message>
        <source>Pin 后关闭编辑器</source>
        <translation>Fermer l&apos;éditeur après l&apos;épinglage</translation>
    </message>
    <message>
        <source>Pin 窗口始终置顶</source>
        <translation>Garder les fenêtres épinglées au premier plan</translation>
    </message>
    <message>
        <source>已关闭 Pin 保留数量</source>
        <translation>Épingles fermées conservées</translation>
    </message>
    <message>
        <source>仅自动清理最旧的已关闭图片，打开的 Pin 不受影响。原图按需读取，以减少内存占用。</source>
        <translation>Seules les images fermées les plus anciennes sont supprimées automatiquement ; les épingles ouvertes ne sont pas concernées. Les originaux sont lus à la demande pour économiser la mémoire.</translation>
    </message>
    <message>
        <source>单击可继续编辑，拖动可移动，滚轮可缩放，双击可关闭；关闭后可从 Pin 图库恢复。</source>
        <translation>Cliquez pour modifier, faites glisser pour déplacer, faites défiler pour zoomer, double-cliquez pour fermer ; les épingles fermées se restaurent depuis la bibliothèque.</translation>
    </message>
    <message>
        <source>权限</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>已授权</source>
        <translation>Accordée</translation>
    </message>
    <message>
        <source>未授权</source>
        <translation>Non accordée</translation>
    </message>
    <message>
        <source>屏幕录制权限</source>
        <translation>Autorisation d&apos;enregistrement de l&apos;écran</translation>
    </message>
    <message>
        <source>在 X11 桌面中，截图与录屏无需单独授权；Wayland 会话暂不支持截图。</source>
        <translation>Sur un bureau X11, capturer et enregistrer l&apos;écran ne demande aucune autorisation ; les sessions Wayland ne sont pas encore prises en charge.</translation>
    </message>
    <message>
        <source>需要重新启动 App 生效</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>语言设置会在重新启动后生效。</source>
        <translation>La langue s&apos;applique après un redémarrage.</translation>
    </message>
    <message>
        <source>立即重启</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>重启失败</source>
        <translation>Échec du redémarrage</translation>
    </message>
    <message>
        <source>请手动退出并重新打开 Vistrel。</source>
        <translation>Quittez puis rouvrez Vistrel vous-même.</translation>
    </message>
    <message>
        <source>语言设置未能保存，重新启动后仍会使用原来的语言。</source>
        <translation>Le réglage de langue n’a pas pu être enregistré ; après un redémarrage, l’ancienne langue serait encore utilisée.</translation>
    </message>
</context>
<context>
    <name>HandOver</name>
    <message>
        <source>无法联系正在运行的 Vistrel：它反复启动又退出。</source>
        <translation>Impossible de joindre Vistrel : il démarre et quitte sans cesse.</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 在 %1 秒内没有响应，可能正忙或已卡住。请稍后再试，或结束它后重新启动。</source>
        <translation>Le Vistrel en cours n&apos;a pas répondu en %1 secondes ; il est peut-être occupé ou bloqué. Réessayez plus tard, ou fermez-le et relancez Vistrel.</translation>
    </message>
    <message>
        <source>正在运行的 Vistrel 没有响应。请结束它后重新启动。</source>
        <translation>Le Vistrel en cours ne répond pas. Fermez-le et relancez Vistrel.</translation>
    </message>
</context>
<context>
    <name>HandedImage</name>
    <message>
        <source>未在所选内容中找到图片。</source>
        <translation>Aucune image trouvée dans la sélection.</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>L’image est trop grande (plus de %1 Mo) pour être reconnue.</translation>
    </message>
    <message>
        <source>图片的像素过多，无法识别。</source>
        <translation>L’image a trop de pixels pour être reconnue.</translation>
    </message>
</context>
<context>
    <name>HotKeyAction</name>
    <message>
        <source>区域截图</source>
        <translation>Capture de zone</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Capture de fenêtre</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Capture plein écran</translation>
    </message>
    <message>
        <source>延迟截图（最前置窗口）</source>
        <translation>Capture différée (fenêtre au premier plan)</translation>
    </message>
    <message>
        <source>延迟截图（全屏）</source>
        <translation>Capture différée (plein écran)</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（全屏）</source>
        <translation>Démarrer / arrêter l&apos;enregistrement (plein écran)</translation>
    </message>
    <message>
        <source>开始 / 结束录屏（区域）</source>
        <translation>Démarrer / arrêter l&apos;enregistrement (zone)</translation>
    </message>
    <message>
        <source>开始 / 结束录音</source>
        <translation>Démarrer / arrêter l&apos;enregistrement audio</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Reconnaître le texte</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Reconnaître et traduire</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler l&apos;action</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Épingler à l&apos;écran</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>打开设置</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>从剪贴板标注</source>
        <translation>Annoter depuis le presse-papiers</translation>
    </message>
</context>
<context>
    <name>HotkeysSettingsView</name>
    <message>
        <source>截图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>编辑器</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>通用</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>截图快捷键</source>
        <translation>Raccourcis de capture</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>Raccourcis d&apos;enregistrement</translation>
    </message>
    <message>
        <source>编辑器快捷键</source>
        <translation>Raccourcis de l&apos;éditeur</translation>
    </message>
    <message>
        <source>恢复当前页默认快捷键</source>
        <translation>Rétablir les raccourcis par défaut de cette section</translation>
    </message>
    <message>
        <source>点击快捷键后按下新的组合键即可修改；按 Backspace 或 Delete 清除快捷键。编辑器快捷键仅在本程序的编辑窗口中生效。</source>
        <translation>Cliquez sur un raccourci puis tapez la nouvelle combinaison ; Retour arrière ou Suppr l&apos;efface. Les raccourcis de l&apos;éditeur ne fonctionnent que dans ses fenêtres.</translation>
    </message>
    <message>
        <source>已被占用</source>
        <translation>Déjà utilisé</translation>
    </message>
    <message>
        <source>此快捷键已被其他程序占用，未能注册为全局快捷键。</source>
        <translation>Un autre programme utilise ce raccourci : il n&apos;a pas pu être enregistré comme raccourci global.</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Rétablir par défaut</translation>
    </message>
</context>
<context>
    <name>ImageExportError</name>
    <message>
        <source>无法导出 %1 格式</source>
        <translation>Impossible d&apos;exporter en %1</translation>
    </message>
    <message>
        <source>无法生成图片数据</source>
        <translation>Impossible de créer les données de l&apos;image</translation>
    </message>
    <message>
        <source>当前系统不支持导出 WebP，请改用 PNG、JPEG、HEIC 或 PDF。</source>
        <translation>Ce système ne peut pas exporter en WebP. Utilisez PNG, JPEG, HEIC ou PDF.</translation>
    </message>
    <message>
        <source>WebP 编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>L’encodeur WebP n’a pas pu être chargé. Installez le paquet %1 puis réessayez (%2)</translation>
    </message>
</context>
<context>
    <name>ImageFiles</name>
    <message>
        <source>无法读取这个 HEIC 图片。</source>
        <translation>Impossible de lire cette image HEIC.</translation>
    </message>
    <message>
        <source>图片太大，无法打开。</source>
        <translation>L&apos;image est trop grande pour être ouverte.</translation>
    </message>
    <message>
        <source>无法读取这个图片。</source>
        <translation>Impossible de lire cette image.</translation>
    </message>
    <message>
        <source>无法打开文件“%1”。</source>
        <translation>Impossible d’ouvrir le fichier « %1 ».</translation>
    </message>
    <message>
        <source>HEIC 编解码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>Le codec HEIC n’a pas pu être chargé. Installez le paquet %1 puis réessayez (%2)</translation>
    </message>
</context>
<context>
    <name>InlineCaptureEditorController</name>
    <message>
        <source>保存…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
</context>
<context>
    <name>Intent</name>
    <message>
        <source>区域截图</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Capturer une fenêtre</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Capturer l’écran entier</translation>
    </message>
    <message>
        <source>识别剪贴板文字</source>
        <translation>Reconnaître le texte du presse-papiers</translation>
    </message>
    <message>
        <source>开始录屏</source>
        <translation>Démarrer l’enregistrement de l’écran</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Arrêter l’enregistrement de l’écran</translation>
    </message>
</context>
<context>
    <name>IntentRunner</name>
    <message>
        <source>Vistrel 尚未准备好，请先打开一次 App。</source>
        <translation>Vistrel n’est pas encore prêt ; ouvrez d’abord l’application une fois.</translation>
    </message>
    <message>
        <source>截图正在进行中，没有开始新的截图。</source>
        <translation>Une capture est déjà en cours ; aucune nouvelle n’a été lancée.</translation>
    </message>
    <message>
        <source>已取消截图倒计时，没有开始新的截图。</source>
        <translation>Le compte à rebours a été annulé ; aucune capture n’a été lancée.</translation>
    </message>
    <message>
        <source>已开始窗口截图。</source>
        <translation>Capture de fenêtre lancée.</translation>
    </message>
    <message>
        <source>已开始全屏截图。</source>
        <translation>Capture de l’écran entier lancée.</translation>
    </message>
    <message>
        <source>已开始区域截图。</source>
        <translation>Capture de zone lancée.</translation>
    </message>
    <message>
        <source>已有录制正在进行。</source>
        <translation>Un enregistrement est déjà en cours.</translation>
    </message>
    <message>
        <source>正在选择录制区域，没有开始新的录屏。</source>
        <translation>La zone d’enregistrement est en cours de sélection ; aucun enregistrement n’a été lancé.</translation>
    </message>
    <message>
        <source>已取消录屏倒计时，没有开始录屏。</source>
        <translation>Le compte à rebours a été annulé ; aucun enregistrement n’a été lancé.</translation>
    </message>
    <message>
        <source>已开始录屏。</source>
        <translation>Enregistrement de l’écran lancé.</translation>
    </message>
    <message>
        <source>当前没有正在进行的录制。</source>
        <translation>Aucun enregistrement en cours.</translation>
    </message>
    <message>
        <source>已停止录屏。</source>
        <translation>Enregistrement de l’écran arrêté.</translation>
    </message>
    <message>
        <source>剪贴板里没有可识别的图片。</source>
        <translation>Le presse-papiers ne contient pas d’image.</translation>
    </message>
    <message>
        <source>未识别到文字。</source>
        <translation>Aucun texte trouvé.</translation>
    </message>
    <message>
        <source>已识别文字并复制到剪贴板。</source>
        <translation>Texte reconnu et copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>已开始延迟窗口截图。</source>
        <translation>Capture de fenêtre différée lancée.</translation>
    </message>
    <message>
        <source>已开始延迟全屏截图。</source>
        <translation>Capture plein écran différée lancée.</translation>
    </message>
    <message>
        <source>已在编辑器中打开剪贴板图片。</source>
        <translation>Image du presse-papiers ouverte dans l’éditeur.</translation>
    </message>
</context>
<context>
    <name>KeptRecordingMessage</name>
    <message>
        <source>录制文件没有保存</source>
        <translation>L’enregistrement n’a pas été sauvegardé</translation>
    </message>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>L’enregistrement est toujours conservé ici : %1</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>无法关闭登录时启动：%1</source>
        <translation>Impossible de désactiver le lancement à la connexion : %1</translation>
    </message>
    <message>
        <source>无法开启登录时启动：找不到程序的路径。</source>
        <translation>Impossible d’activer le lancement à la connexion : chemin du programme introuvable.</translation>
    </message>
    <message>
        <source>无法开启登录时启动：%1</source>
        <translation>Impossible d’activer le lancement à la connexion : %1</translation>
    </message>
</context>
<context>
    <name>LeftoverRecordings</name>
    <message>
        <source>上次有录制没有保存完</source>
        <translation>Un enregistrement de la dernière fois n’a pas été sauvegardé</translation>
    </message>
    <message>
        <source>找不到文件夹“%1”</source>
        <translation>Dossier « %1 » introuvable</translation>
    </message>
    <message>
        <source>已保存到：
%1</source>
        <translation>Enregistré ici :
%1</translation>
    </message>
    <message>
        <source>无法移动，仍保存在：
%1</source>
        <translation>Impossible de déplacer ; toujours conservé ici :
%1</translation>
    </message>
    <message>
        <source>没有保存的录制仍保存在：
%1</source>
        <translation>Les enregistrements non sauvegardés sont toujours conservés ici :
%1</translation>
    </message>
    <message>
        <source>有录制文件没有保存</source>
        <translation>Un enregistrement n’a pas été sauvegardé</translation>
    </message>
</context>
<context>
    <name>MP3Encoder</name>
    <message>
        <source>无法读取录音数据，MP3 编码未完成。</source>
        <translation>Impossible de lire les données enregistrées ; l’encodage MP3 n’a pas abouti.</translation>
    </message>
    <message>
        <source>MP3 编码器初始化失败。</source>
        <translation>Impossible d’initialiser l’encodeur MP3.</translation>
    </message>
    <message>
        <source>无法写入 MP3 文件。</source>
        <translation>Impossible d’écrire le fichier MP3.</translation>
    </message>
</context>
<context>
    <name>MenuBarController</name>
    <message>
        <source>区域截图</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>窗口截图</source>
        <translation>Capturer une fenêtre</translation>
    </message>
    <message>
        <source>全屏截图</source>
        <translation>Capturer l&apos;écran entier</translation>
    </message>
    <message>
        <source>延迟截图</source>
        <translation>Capture différée</translation>
    </message>
    <message>
        <source>最前置窗口</source>
        <translation>Fenêtre au premier plan</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Écran entier</translation>
    </message>
    <message>
        <source>延迟时长</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>延迟录制</source>
        <translation>Enregistrement différé</translation>
    </message>
    <message>
        <source>全屏录屏</source>
        <translation>Enregistrer l&apos;écran entier</translation>
    </message>
    <message>
        <source>区域录屏</source>
        <translation>Enregistrer une zone</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Enregistrer le son</translation>
    </message>
    <message>
        <source>打开图片…</source>
        <translation>Ouvrir une image…</translation>
    </message>
    <message>
        <source>从剪贴板打开</source>
        <translation>Ouvrir depuis le presse-papiers</translation>
    </message>
    <message>
        <source>最近截图</source>
        <translation>Captures récentes</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>Bibliothèque de pins</translation>
    </message>
    <message>
        <source>设置…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>Soutenir</translation>
    </message>
    <message>
        <source>退出 %1</source>
        <translation>Quitter %1</translation>
    </message>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>停止录屏</source>
        <translation>Arrêter l&apos;enregistrement d&apos;écran</translation>
    </message>
    <message>
        <source>开始录屏（全屏）</source>
        <translation>Démarrer l&apos;enregistrement (écran entier)</translation>
    </message>
    <message>
        <source>开始录屏（区域）</source>
        <translation>Démarrer l&apos;enregistrement (zone)</translation>
    </message>
    <message>
        <source>停止录音</source>
        <translation>Arrêter l&apos;enregistrement du son</translation>
    </message>
    <message>
        <source>开始录音</source>
        <translation>Démarrer l&apos;enregistrement du son</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.tif *.tiff *.webp *.heic *.heif)</translation>
    </message>
    <message>
        <source>打开失败</source>
        <translation>Ouverture impossible</translation>
    </message>
</context>
<context>
    <name>MenuBarTray</name>
    <message>
        <source>%1 — 截图与标注</source>
        <translation>%1 — Capture et annotation</translation>
    </message>
    <message>
        <source>%1 正在运行，但没有系统托盘</source>
        <translation>%1 est lancé, mais il n&apos;y a pas de zone de notification</translation>
    </message>
    <message>
        <source>这个桌面没有显示托盘图标的地方，所以看不到 %1 的菜单。快捷键和命令行照常可用；在终端运行 vistrel settings 可以打开设置。</source>
        <translation>Ce bureau n&apos;a pas de zone de notification : le menu de %1 ne peut pas s&apos;afficher. Les raccourcis et la ligne de commande fonctionnent normalement ; lancez vistrel settings dans un terminal pour ouvrir les réglages.</translation>
    </message>
</context>
<context>
    <name>ModernToolbar</name>
    <message>
        <source>选择</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>表情</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler l&apos;action</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>保存到本地</source>
        <translation>Enregistrer localement</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Épingler à l&apos;écran</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>识别文字</source>
        <translation>Reconnaître le texte</translation>
    </message>
    <message>
        <source>识别并翻译</source>
        <translation>Reconnaître et traduire</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>Rotation à gauche de 90°</translation>
    </message>
    <message>
        <source>向右旋转 90°</source>
        <translation>Rotation à droite de 90°</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>适应窗口</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>选择标注（绘制时按住 Ctrl 点击也可选中；按住 Ctrl+Shift 拖动可把图片拖到其他程序）</source>
        <translation>Sélectionner des annotations (Ctrl+clic sélectionne aussi pendant le dessin ; Ctrl+Maj+glisser dépose l’image dans une autre application)</translation>
    </message>
</context>
<context>
    <name>MosaicFilter</name>
    <message>
        <source>马赛克无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>La mosaïque ne peut pas être chargée. Installez le paquet %1 puis réessayez (%2)</translation>
    </message>
</context>
<context>
    <name>MovieWriter</name>
    <message>
        <source>无法创建影片文件（%1）</source>
        <translation>Impossible de créer le fichier vidéo (%1)</translation>
    </message>
    <message>
        <source>无法打开视频编码器（%1）</source>
        <translation>Impossible d&apos;ouvrir l&apos;encodeur vidéo (%1)</translation>
    </message>
    <message>
        <source>无法打开音频编码器（%1）</source>
        <translation>Impossible d&apos;ouvrir l&apos;encodeur audio (%1)</translation>
    </message>
    <message>
        <source>无法写入影片文件（%1）</source>
        <translation>Impossible d&apos;écrire le fichier vidéo (%1)</translation>
    </message>
    <message>
        <source>编码失败（%1）</source>
        <translation>Échec de l&apos;encodage (%1)</translation>
    </message>
    <message>
        <source>无法转换画面（%1）</source>
        <translation>Impossible de convertir l&apos;image (%1)</translation>
    </message>
</context>
<context>
    <name>OCRService</name>
    <message>
        <source>文字识别引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>Le moteur de reconnaissance de texte n’a pas pu être chargé. Installez les paquets %1 puis réessayez (%2)</translation>
    </message>
    <message>
        <source>文字识别失败。</source>
        <translation>La reconnaissance du texte a échoué.</translation>
    </message>
    <message>
        <source>文字识别引擎无法启动：缺少中文或英文识别数据，请安装 tesseract-ocr-chi-sim 和 tesseract-ocr-eng 软件包后重试</source>
        <translation>Le moteur de reconnaissance de texte ne peut pas démarrer : les données de reconnaissance chinoises ou anglaises manquent. Installez les paquets tesseract-ocr-chi-sim et tesseract-ocr-eng puis réessayez</translation>
    </message>
</context>
<context>
    <name>OCRSidebarModel</name>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>Le service de traduction n’a rien renvoyé ; veuillez réessayer.</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>Rien à copier</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>Traduction copiée</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>Texte original copié</translation>
    </message>
</context>
<context>
    <name>OCRSidebarView</name>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Texte reconnu</translation>
    </message>
    <message>
        <source>保留排版</source>
        <translation>Conserver la mise en page</translation>
    </message>
    <message>
        <source>重排段落</source>
        <translation>Reformer les paragraphes</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 caractères</translation>
    </message>
    <message>
        <source>未识别到文字</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>显示原文</source>
        <translation>Afficher l’original</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Cible</translation>
    </message>
</context>
<context>
    <name>OfflineTranslation</name>
    <message>
        <source>离线翻译中断，请重试。</source>
        <translation>La traduction hors ligne a été interrompue. Réessayez.</translation>
    </message>
    <message>
        <source>尚未安装这对语言的离线翻译包。请安装 %1 后重试。</source>
        <translation>Le paquet de traduction hors ligne pour cette paire de langues n&apos;est pas installé. Installez %1 puis réessayez.</translation>
    </message>
    <message>
        <source>退出码 %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>离线翻译失败：Apertium 的 %1 翻译出错（%2）。请重新安装这对语言的 Apertium 语言包后重试。</source>
        <translation>La traduction hors ligne a échoué : la traduction %1 d&apos;Apertium a signalé une erreur (%2). Réinstallez le paquet de langues Apertium de cette paire puis réessayez.</translation>
    </message>
    <message>
        <source>找不到离线翻译程序 %1。请安装 apertium 软件包，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>Le traducteur hors ligne %1 est introuvable. Installez le paquet apertium ou choisissez un moteur de traduction en ligne dans Réglages › Traduction.</translation>
    </message>
    <message>
        <source>离线翻译不能把%1译成%2。请换一个目标语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>La traduction hors ligne ne peut pas traduire %1 en %2. Choisissez une autre langue cible, ou un moteur de traduction en ligne dans Réglages › Traduction.</translation>
    </message>
</context>
<context>
    <name>PinImageView</name>
    <message>
        <source>单击编辑，拖动移动，滚轮缩放，双击关闭</source>
        <translation>Cliquer pour modifier, glisser pour déplacer, molette pour zoomer, double-clic pour fermer</translation>
    </message>
</context>
<context>
    <name>PinLibraryCardDelegate</name>
    <message>
        <source>显示</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>PinLibraryController</name>
    <message>
        <source>Pin 图库</source>
        <translation>Bibliothèque d’épingles</translation>
    </message>
    <message>
        <source>暂无 Pin 图片，截图后点击“图钉”即可添加。</source>
        <translation>Aucune image épinglée. Faites une capture puis cliquez sur l’épingle pour en ajouter une.</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>Fermer toutes les épingles</translation>
    </message>
    <message>
        <source>%1 张 Pin 图片，%2 个已打开</source>
        <translation>%1 images épinglées, %2 ouvertes</translation>
    </message>
</context>
<context>
    <name>PinLibraryStore</name>
    <message>
        <source>找不到 Pin 图片，可能已被删除。</source>
        <translation>Image épinglée introuvable ; elle a peut-être été supprimée.</translation>
    </message>
    <message>
        <source>无法读取 Pin 图片。</source>
        <translation>Impossible de lire l’image épinglée.</translation>
    </message>
    <message>
        <source>Pin 图库需要注意</source>
        <translation>La bibliothèque de Pins demande votre attention</translation>
    </message>
    <message>
        <source>Pin 图库的清单不见了，已从图片文件重新列出 %1 个 Pin。</source>
        <translation>La liste de la bibliothèque de Pins manquait ; %1 Pins ont été listés à nouveau depuis leurs fichiers.</translation>
    </message>
    <message>
        <source>无法打开 Pin 图库的清单“%1”：%2。在它能被读取之前，Pin 图库不会更新。</source>
        <translation>Impossible d&apos;ouvrir la liste de la bibliothèque de Pins « %1 » : %2. La bibliothèque n&apos;est pas mise à jour tant qu&apos;elle reste illisible.</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，且无法另存（%2）。在此之前，Pin 图库不会更新。</source>
        <translation>La bibliothèque de Pins contient %1 enregistrements inutilisables qui ne peuvent pas être mis de côté (%2). D&apos;ici là, elle n&apos;est pas mise à jour.</translation>
    </message>
    <message>
        <source>Pin 图库中有 %1 条无法使用的记录，已另存到“%2”；相关图片保留在原处。</source>
        <translation>La bibliothèque de Pins contenait %1 enregistrements inutilisables ; ils ont été gardés dans « %2 » et leurs images laissées en place.</translation>
    </message>
    <message>
        <source>Pin 图库的清单“%1”无法读取，也无法另存。在此之前，Pin 图库不会更新。</source>
        <translation>La liste de la bibliothèque de Pins « %1 » est illisible et ne peut pas être mise de côté. D&apos;ici là, la bibliothèque n&apos;est pas mise à jour.</translation>
    </message>
    <message>
        <source>Pin 图库的清单无法读取，已从图片文件重新列出 %1 个 Pin；原清单已保存为“%2”。</source>
        <translation>La liste de la bibliothèque de Pins était illisible ; %1 Pins ont été listés à nouveau depuis leurs fichiers. L&apos;ancienne liste a été gardée sous « %2 ».</translation>
    </message>
</context>
<context>
    <name>PinWindowController</name>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Pin 图库</source>
        <translation>Bibliothèque d’épingles</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>关闭全部 Pin 窗口</source>
        <translation>Fermer toutes les épingles</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Pin 操作失败</source>
        <translation>Échec de l’épinglage</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
</context>
<context>
    <name>PrivacyReview</name>
    <message>
        <source>人脸</source>
        <translation>Visage</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>银行卡号</source>
        <translation>Numéro de carte bancaire</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Numéro d’identité</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewController</name>
    <message>
        <source>隐私检查中…</source>
        <translation>Vérification de la confidentialité…</translation>
    </message>
    <message>
        <source>隐私检查</source>
        <translation>Vérification de la confidentialité</translation>
    </message>
    <message>
        <source>图片已改变（裁剪或旋转），这些位置不再对应，请重新检查。</source>
        <translation>L’image a changé (recadrée ou pivotée) ; ces emplacements ne correspondent plus. Veuillez relancer la vérification.</translation>
    </message>
    <message>
        <source>未检查人脸：%1</source>
        <translation>Visages non vérifiés : %1</translation>
    </message>
    <message>
        <source>未检查文字：%1</source>
        <translation>Texte non vérifié : %1</translation>
    </message>
    <message>
        <source>隐私检查失败</source>
        <translation>Échec de la vérification de la confidentialité</translation>
    </message>
    <message>
        <source>未发现可能敏感的信息</source>
        <translation>Aucune information potentiellement sensible trouvée</translation>
    </message>
</context>
<context>
    <name>PrivacyReviewView</name>
    <message>
        <source>隐私检查</source>
        <translation>Vérification de la confidentialité</translation>
    </message>
    <message>
        <source>发现 %1 处可能敏感的信息，勾选后一键打码。</source>
        <translation>%1 informations potentiellement sensibles trouvées. Cochez-les pour les masquer en une fois.</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>全部打码</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>只打码选中（%1）</source>
        <translation>Masquer la sélection (%1)</translation>
    </message>
</context>
<context>
    <name>PrivacyScanner</name>
    <message>
        <source>找不到人脸识别模型（opencv-data）</source>
        <translation>Modèle de détection des visages introuvable (opencv-data)</translation>
    </message>
    <message>
        <source>人脸</source>
        <translation>Visage</translation>
    </message>
    <message>
        <source>隐私检查引擎无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>Le moteur de vérification de confidentialité n’a pas pu être chargé. Installez les paquets %1 puis réessayez (%2)</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>无法访问文件夹：%1</source>
        <translation>Impossible d’accéder au dossier : %1</translation>
    </message>
    <message>
        <source>无法创建文件夹“%1”：%2</source>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>“%1”不是文件夹。</source>
        <translation>« %1 » n’est pas un dossier.</translation>
    </message>
    <message>
        <source>文件夹“%1”属于其他用户。</source>
        <translation>Le dossier « %1 » appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>文件夹“%1”允许其他用户访问。</source>
        <translation>Le dossier « %1 » est accessible à d’autres utilisateurs.</translation>
    </message>
    <message>
        <source>“%1”不是普通文件，没有写入。</source>
        <translation>« %1 » n’est pas un fichier ordinaire ; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>PulseSoundCapture</name>
    <message>
        <source>无法连接声音服务器。</source>
        <translation>Impossible de se connecter au serveur de son.</translation>
    </message>
    <message>
        <source>无法录制系统声音。</source>
        <translation>Impossible d&apos;enregistrer le son du système.</translation>
    </message>
    <message>
        <source>无法录制麦克风。</source>
        <translation>Impossible d&apos;enregistrer le microphone.</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>RecentCapturesMenu</name>
    <message>
        <source>暂无最近截图</source>
        <translation>Aucune capture récente</translation>
    </message>
    <message>
        <source>清空最近截图</source>
        <translation>Effacer les captures récentes</translation>
    </message>
    <message>
        <source>重新复制</source>
        <translation>Copier à nouveau</translation>
    </message>
    <message>
        <source>在编辑器中打开</source>
        <translation>Ouvrir dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Pin 到屏幕</source>
        <translation>Épingler à l&apos;écran</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>已复制到剪贴板</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>RecorderError</name>
    <message>
        <source>录制已在进行中。</source>
        <translation>Un enregistrement est déjà en cours.</translation>
    </message>
    <message>
        <source>没有采集到画面，录制未生成文件。</source>
        <translation>Aucune image n&apos;a été capturée : l&apos;enregistrement n&apos;a produit aucun fichier.</translation>
    </message>
</context>
<context>
    <name>RecorderProcess</name>
    <message>
        <source>录制进程意外结束，录制已中断。已保留中断前录下的内容。</source>
        <translation>Le processus d’enregistrement s’est arrêté de manière inattendue et l’enregistrement a été interrompu. Ce qui a été enregistré avant l’interruption a été conservé.</translation>
    </message>
    <message>
        <source>无法启动录制进程：%1</source>
        <translation>Impossible de démarrer le processus d’enregistrement : %1</translation>
    </message>
    <message>
        <source>录制进程意外结束，录制已中断。中断前还没有录下任何内容。</source>
        <translation>Le processus d’enregistrement s’est arrêté de manière inattendue et l’enregistrement a été interrompu. Rien n’avait encore été enregistré.</translation>
    </message>
</context>
<context>
    <name>RecordingBarController</name>
    <message>
        <source>停止</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>RecordingController</name>
    <message>
        <source>秒后开始录制 · 点击取消</source>
        <translation>s avant l’enregistrement · cliquer pour annuler</translation>
    </message>
    <message>
        <source>找不到对应的显示器。</source>
        <translation>Écran introuvable.</translation>
    </message>
    <message>
        <source>麦克风未授权，本次仅录制系统声音</source>
        <translation>Pas d’accès au microphone ; seul le son du système est enregistré cette fois</translation>
    </message>
    <message>
        <source>正在生成录音文件…</source>
        <translation>Création du fichier audio…</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>已保存录制文件</source>
        <translation>Enregistrement sauvegardé</translation>
    </message>
    <message>
        <source>需要麦克风权限</source>
        <translation>Accès au microphone requis</translation>
    </message>
    <message>
        <source>找不到可录音的麦克风。请在声音设置中选择输入设备后重试。</source>
        <translation>Aucun microphone disponible. Choisissez un périphérique d’entrée dans les réglages du son, puis réessayez.</translation>
    </message>
    <message>
        <source>已保存录制文件，但电脑太忙，丢失了 %1% 的画面</source>
        <translation>Enregistrement sauvegardé, mais l’ordinateur était trop occupé : %1 % des images ont été perdues</translation>
    </message>
    <message>
        <source>正在开始录制…</source>
        <translation>Démarrage de l’enregistrement…</translation>
    </message>
    <message>
        <source>找不到可用的麦克风，本次录制没有声音</source>
        <translation>Aucun micro utilisable ; cet enregistrement n’aura pas de son</translation>
    </message>
    <message>
        <source>无法连接声音服务，本次录制没有声音</source>
        <translation>Impossible de joindre le serveur de son ; cet enregistrement n’aura pas de son</translation>
    </message>
    <message>
        <source>截图进行中，请先完成或取消截图再录制</source>
        <translation>Une capture d&apos;écran est en cours. Terminez-la ou annulez-la avant d&apos;enregistrer.</translation>
    </message>
</context>
<context>
    <name>RecordingDelivery</name>
    <message>
        <source>录制文件仍保存在：%1</source>
        <translation>L’enregistrement est toujours conservé ici : %1</translation>
    </message>
    <message>
        <source>已录制的部分已保存到：%1</source>
        <translation>La partie enregistrée a été sauvegardée ici : %1</translation>
    </message>
    <message>
        <source>无法保存到“%1”：%2
请另选保存位置。</source>
        <translation>Impossible d’enregistrer dans « %1 » : %2
Choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>保存录制</source>
        <translation>Enregistrer l’enregistrement</translation>
    </message>
    <message>
        <source>无法保存录制文件</source>
        <translation>Impossible d’enregistrer le fichier</translation>
    </message>
    <message>
        <source>无法打开所在文件夹</source>
        <translation>Impossible d&apos;ouvrir le dossier contenant</translation>
    </message>
    <message>
        <source>没有文件管理器响应。文件所在的文件夹：%1</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a répondu. Dossier du fichier : %1</translation>
    </message>
    <message>
        <source>无法打开录制文件</source>
        <translation>Impossible d’ouvrir l’enregistrement</translation>
    </message>
    <message>
        <source>没有应用程序能打开这个文件。文件保存在：%1</source>
        <translation>Aucune application n’a pu ouvrir ce fichier. Le fichier est enregistré ici : %1</translation>
    </message>
</context>
<context>
    <name>RecordingEngine</name>
    <message>
        <source>录制编码器无法载入，请安装 %1 软件包后重试（%2）</source>
        <translation>Impossible de charger les encodeurs d’enregistrement. Installez les paquets %1 puis réessayez (%2)</translation>
    </message>
</context>
<context>
    <name>RecordingRegionView</name>
    <message>
        <source>拖动选择录屏区域 · Esc 取消</source>
        <translation>Faites glisser pour choisir la zone · Échap pour annuler</translation>
    </message>
</context>
<context>
    <name>RecordingSettingsView</name>
    <message>
        <source>录屏声音</source>
        <translation>Son de l&apos;enregistrement d&apos;écran</translation>
    </message>
    <message>
        <source>录制系统声音</source>
        <translation>Enregistrer le son du système</translation>
    </message>
    <message>
        <source>录制麦克风</source>
        <translation>Enregistrer le micro</translation>
    </message>
    <message>
        <source>录屏默认保存为 MP4（H.264），录音格式可在下方选择，输出目录可在「保存」页分别设置。</source>
        <translation>Les enregistrements d&apos;écran sont enregistrés en MP4 (H.264) par défaut ; le format audio se choisit ci-dessous et les dossiers de sortie séparément dans la page « Enregistrer ».</translation>
    </message>
    <message>
        <source>录制流程</source>
        <translation>Déroulement</translation>
    </message>
    <message>
        <source>立即开始</source>
        <translation>Démarrer tout de suite</translation>
    </message>
    <message>
        <source>3 秒</source>
        <translation>3 secondes</translation>
    </message>
    <message>
        <source>5 秒</source>
        <translation>5 secondes</translation>
    </message>
    <message>
        <source>10 秒</source>
        <translation>10 secondes</translation>
    </message>
    <message>
        <source>延迟开始</source>
        <translation>Démarrage différé</translation>
    </message>
    <message>
        <source>无操作</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>自动播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>打开所在文件夹</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>录制完成后</source>
        <translation>Après l&apos;enregistrement</translation>
    </message>
    <message>
        <source>延迟开始会显示倒计时，倒计时期间再按一次录制快捷键或点击倒计时即可取消。“自动播放”会用系统默认播放器打开录制文件。</source>
        <translation>Un démarrage différé affiche un compte à rebours ; appuyez de nouveau sur le raccourci d&apos;enregistrement ou cliquez sur le compte à rebours pour annuler. « Lire » ouvre l&apos;enregistrement dans le lecteur par défaut.</translation>
    </message>
    <message>
        <source>录屏格式</source>
        <translation>Format de l&apos;enregistrement d&apos;écran</translation>
    </message>
    <message>
        <source>H.264（兼容性最好）</source>
        <translation>H.264 (le plus compatible)</translation>
    </message>
    <message>
        <source>H.265 / HEVC（体积更小）</source>
        <translation>H.265 / HEVC (fichiers plus petits)</translation>
    </message>
    <message>
        <source>视频编码</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>容器格式</source>
        <translation>Conteneur</translation>
    </message>
    <message>
        <source>H.265 体积更小，但旧版播放器或部分网站可能不支持；系统不支持时会自动回退到 H.264。音频固定为 AAC。</source>
        <translation>Le H.265 donne des fichiers plus petits, mais des lecteurs anciens ou certains sites peuvent ne pas le prendre en charge ; s&apos;il n&apos;est pas disponible, le H.264 est utilisé. Le son est toujours en AAC.</translation>
    </message>
    <message>
        <source>录音格式</source>
        <translation>Format audio</translation>
    </message>
    <message>
        <source>M4A（AAC）</source>
        <translation>M4A (AAC)</translation>
    </message>
    <message>
        <source>MP3（192 kbps）</source>
        <translation>MP3 (192 kbit/s)</translation>
    </message>
    <message>
        <source>MP3 由 LAME 编码器（libmp3lame）生成，兼容性更广；M4A（AAC）由 FFmpeg 的 AAC 编码器生成，体积更小。</source>
        <translation>Le MP3 est produit par l&apos;encodeur LAME (libmp3lame) et se lit presque partout ; le M4A (AAC) est produit par l&apos;encodeur AAC de FFmpeg et est plus compact.</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>麦克风状态</source>
        <translation>État du micro</translation>
    </message>
    <message>
        <source>打开声音设置</source>
        <translation>Ouvrir les réglages du son</translation>
    </message>
    <message>
        <source>重新检测麦克风</source>
        <translation>Vérifier à nouveau le micro</translation>
    </message>
    <message>
        <source>Linux 不需要为麦克风单独授权：录音使用声音服务（PulseAudio 或 PipeWire）的默认输入设备，可在系统的声音设置中选择。</source>
        <translation>Linux ne demande aucune autorisation pour le micro : les enregistrements utilisent l&apos;entrée par défaut du serveur de son (PulseAudio ou PipeWire), choisie dans les réglages du son du système.</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>录制快捷键</source>
        <translation>Raccourcis d&apos;enregistrement</translation>
    </message>
    <message>
        <source>检测中…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>可用</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>未找到可用的麦克风</source>
        <translation>Aucun micro utilisable</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>录屏（全屏）%1 · 录屏（区域）%2 · 录音 %3</source>
        <translation>Écran %1 · Zone %2 · Son %3</translation>
    </message>
</context>
<context>
    <name>SaveSettingsView</name>
    <message>
        <source>截图保存目录</source>
        <translation>Captures</translation>
    </message>
    <message>
        <source>录屏保存目录</source>
        <translation>Enregistrements d&apos;écran</translation>
    </message>
    <message>
        <source>录音保存目录</source>
        <translation>Enregistrements audio</translation>
    </message>
    <message>
        <source>应用名</source>
        <translation>Nom de l&apos;application</translation>
    </message>
    <message>
        <source>文件扩展名</source>
        <translation>Extension du fichier</translation>
    </message>
    <message>
        <source>日期（年-月-日）</source>
        <translation>Date (année-mois-jour)</translation>
    </message>
    <message>
        <source>时间（时分秒）</source>
        <translation>Heure (heure minute seconde)</translation>
    </message>
    <message>
        <source>四位年份</source>
        <translation>Année, quatre chiffres</translation>
    </message>
    <message>
        <source>两位月份</source>
        <translation>Mois, deux chiffres</translation>
    </message>
    <message>
        <source>两位日期</source>
        <translation>Jour, deux chiffres</translation>
    </message>
    <message>
        <source>小时（00–23）</source>
        <translation>Heure (00–23)</translation>
    </message>
    <message>
        <source>两位分钟</source>
        <translation>Minutes, deux chiffres</translation>
    </message>
    <message>
        <source>两位秒钟</source>
        <translation>Secondes, deux chiffres</translation>
    </message>
    <message>
        <source>带分隔符的时间（时-分-秒）</source>
        <translation>Heure avec séparateurs (heure-minute-seconde)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>保存格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>图片质量</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>保存到文件时同时复制到剪贴板</source>
        <translation>Copier aussi dans le presse-papiers lors de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>保存格式会用于截图保存、编辑器保存以及 Pin 窗口的“保存…”命令。录屏与录音默认仍保存到“文稿”，可分别在下方修改。</source>
        <translation>Le format sert à l&apos;enregistrement des captures, dans l&apos;éditeur et pour la commande « Enregistrer… » des fenêtres épinglées. Les enregistrements d&apos;écran et de son vont dans Documents, sauf si vous changez leurs dossiers ci-dessous.</translation>
    </message>
    <message>
        <source>保存目录</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>文件名格式</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Rétablir par défaut</translation>
    </message>
    <message>
        <source>可用变量</source>
        <translation>Variables disponibles</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>文件名格式最多 %1 个字符，多出的部分未被接受。</source>
        <translation>Le format de nom de fichier compte au plus %1 caractères ; le reste n’a pas été accepté.</translation>
    </message>
</context>
<context>
    <name>ScreenPermissionOverlayController</name>
    <message>
        <source>桌面拒绝了截图请求</source>
        <translation>Le bureau a refusé la capture</translation>
    </message>
    <message>
        <source>允许 Vistrel 读取屏幕内容</source>
        <translation>Autoriser Vistrel à lire l’écran</translation>
    </message>
    <message>
        <source>当前会话不允许截屏。请在登录界面改选 X11（Xorg）会话，或在桌面的隐私设置中允许 Vistrel 截屏，然后重新启动 App。</source>
        <translation>Cette session n’autorise pas les captures. Choisissez une session X11 (Xorg) à l’écran de connexion, ou autorisez Vistrel dans les réglages de confidentialité du bureau, puis relancez l’application.</translation>
    </message>
    <message>
        <source>也可以确认 DISPLAY 指向正在运行的 X 服务器。</source>
        <translation>Vérifiez aussi que DISPLAY désigne un serveur X en cours d’exécution.</translation>
    </message>
    <message>
        <source>打开系统设置</source>
        <translation>Ouvrir les réglages du système</translation>
    </message>
    <message>
        <source>重新检测</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>已获得权限，请重新启动 App 后生效。</source>
        <translation>Accès accordé ; relancez l’application pour qu’il prenne effet.</translation>
    </message>
    <message>
        <source>已获得截屏权限，请重新启动 App</source>
        <translation>Accès aux captures accordé ; veuillez relancer l’application</translation>
    </message>
    <message>
        <source>仍未获得权限：请确认 Vistrel 运行在 X11 会话中。</source>
        <translation>Toujours pas d’accès : vérifiez que Vistrel tourne dans une session X11.</translation>
    </message>
</context>
<context>
    <name>ScreenRecorder</name>
    <message>
        <source>写入失败</source>
        <translation>Échec de l&apos;écriture</translation>
    </message>
</context>
<context>
    <name>ScreenSource</name>
    <message>
        <source>没有可用的 X11 显示。</source>
        <translation>Aucun affichage X11 disponible.</translation>
    </message>
</context>
<context>
    <name>SeparatorMarkButton</name>
    <message>
        <source>移除分割线</source>
        <translation>Retirer le séparateur</translation>
    </message>
    <message>
        <source>添加分割线</source>
        <translation>Ajouter un séparateur</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>无法打开链接</source>
        <translation>Impossible d’ouvrir le lien</translation>
    </message>
    <message>
        <source>这个桌面没有能打开它的程序（例如 xdg-open）。地址：%1</source>
        <translation>Ce bureau n’a aucun programme capable de l’ouvrir (comme xdg-open). Adresse : %1</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>通用</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>工具条</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>录制</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>赞助</source>
        <translation>Soutenir</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>设置未能保存：%1</source>
        <translation>Impossible d’enregistrer les réglages : %1</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderView</name>
    <message>
        <source>按下快捷键…</source>
        <translation>Tapez le raccourci…</translation>
    </message>
    <message>
        <source>未设置</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>需含 Ctrl/Alt/Super</source>
        <translation>Ctrl/Alt/Super requis</translation>
    </message>
</context>
<context>
    <name>SoundCapture</name>
    <message>
        <source>无法录制声音，请安装 %1 软件包后重试（%2）</source>
        <translation>Impossible d’enregistrer le son. Installez le paquet %1 puis réessayez (%2)</translation>
    </message>
</context>
<context>
    <name>SponsorSettingsView</name>
    <message>
        <source>赞助开发者</source>
        <translation>Soutenir le développeur</translation>
    </message>
    <message>
        <source>所有功能永久免费，赞助完全自愿，不会解锁任何功能，也不影响后续更新。</source>
        <translation>Toutes les fonctions restent gratuites. Un don est entièrement volontaire : il ne débloque rien et ne change rien aux mises à jour.</translation>
    </message>
    <message>
        <source>扫码赞助</source>
        <translation>Don par code QR</translation>
    </message>
    <message>
        <source>所有功能永久免费，金额随意，完全自愿。</source>
        <translation>Toutes les fonctions restent gratuites ; montant libre, entièrement volontaire.</translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>微信支付</source>
        <translation>WeChat Pay</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>图片过大（超过 %1 MB），无法识别。</source>
        <translation>L’image est trop grande (plus de %1 Mo) pour être reconnue.</translation>
    </message>
</context>
<context>
    <name>StartupChecks</name>
    <message>
        <source>Vistrel 需要 X11 会话：在 Wayland 会话中截图会是黑色或不完整的。请注销后选择 X11（Xorg）会话再使用。</source>
        <translation>Vistrel a besoin d&apos;une session X11 : dans une session Wayland, les captures sont noires ou incomplètes. Déconnectez-vous et choisissez une session X11 (Xorg).</translation>
    </message>
</context>
<context>
    <name>StoreFiles</name>
    <message>
        <source>无法使用的记录太多，无法另存。</source>
        <translation>Trop d’enregistrements inutilisables pour les mettre de côté.</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>磁盘空间不足</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>Le disque est en lecture seule</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>Le fichier ou le dossier n’existe pas</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Le nom de fichier est trop long</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>Une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>Ceci est un dossier</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>Le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation>Erreur lors de la lecture ou de l’écriture du disque</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>文件正被使用</source>
        <translation>Le fichier est en cours d’utilisation</translation>
    </message>
</context>
<context>
    <name>TextResultModel</name>
    <message>
        <source>OCR 与翻译均在本地完成</source>
        <translation>Reconnaissance et traduction effectuées sur cet ordinateur</translation>
    </message>
    <message>
        <source>OCR 本地完成，译文由 %1 在线翻译</source>
        <translation>Reconnaissance sur cet ordinateur, traduction en ligne par %1</translation>
    </message>
    <message>
        <source>源语言与目标语言相同，已切换到 %1</source>
        <translation>Langues source et cible identiques ; passage à %1</translation>
    </message>
    <message>
        <source>已取消翻译</source>
        <translation>Traduction annulée</translation>
    </message>
    <message>
        <source>已复制原文</source>
        <translation>Texte original copié</translation>
    </message>
    <message>
        <source>已复制译文</source>
        <translation>Traduction copiée</translation>
    </message>
    <message>
        <source>没有可复制的内容</source>
        <translation>Rien à copier</translation>
    </message>
    <message>
        <source>复制失败</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>没有可复制的原图</source>
        <translation>Aucune image originale à copier</translation>
    </message>
    <message>
        <source>已复制原图</source>
        <translation>Image originale copiée</translation>
    </message>
</context>
<context>
    <name>TextResultView</name>
    <message>
        <source>带波浪线的字词识别得不够确定，使用前请对照原图核对。</source>
        <translation>Les mots soulignés d’une vague n’ont pas été reconnus avec certitude : vérifiez-les sur l’image avant de les utiliser.</translation>
    </message>
    <message>
        <source>识别结果</source>
        <translation>Texte reconnu</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>译文</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>复制原文</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>复制原图</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Moteur de traduction</translation>
    </message>
    <message>
        <source>翻译</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>源语言</source>
        <translation>Langue source</translation>
    </message>
    <message>
        <source>目标语言</source>
        <translation>Langue cible</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>翻译中…</source>
        <translation>Traduction…</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>复制译文</source>
        <translation>Copier la traduction</translation>
    </message>
    <message>
        <source>%1 字</source>
        <translation>%1 caractères</translation>
    </message>
</context>
<context>
    <name>TextResultWindow</name>
    <message>
        <source>OCR 结果</source>
        <translation>Résultat OCR</translation>
    </message>
</context>
<context>
    <name>ToolOptionsPanel</name>
    <message>
        <source>置顶</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>置底</source>
        <translation>Mettre à l’arrière-plan</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>描边</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>填充</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>直角</source>
        <translation>Angles droits</translation>
    </message>
    <message>
        <source>圆角</source>
        <translation>Angles arrondis</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>横排</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>竖排</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>套索</source>
        <translation>Lasso</translation>
    </message>
    <message>
        <source>笔刷</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>像素化</source>
        <translation>Pixelliser</translation>
    </message>
    <message>
        <source>模糊</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>强度</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>笔刷宽度</source>
        <translation>Largeur du pinceau</translation>
    </message>
    <message>
        <source>隐私打码</source>
        <translation>Masquage des données personnelles</translation>
    </message>
    <message>
        <source>自动识别人脸、姓名、手机号、邮箱、身份证等并打码</source>
        <translation>Détecter visages, noms, numéros de téléphone, e-mails, numéros d’identité, etc. et les masquer</translation>
    </message>
    <message>
        <source>透明度</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>单点</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>平铺样式</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>斜向</source>
        <translation>Diagonale</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontale</translation>
    </message>
    <message>
        <source>网格</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>应用裁剪</source>
        <translation>Appliquer le recadrage</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>更多</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>高亮</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>聚光</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>马赛克</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>水印</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>裁剪</source>
        <translation>Recadrer</translation>
    </message>
</context>
<context>
    <name>TranslationBackend</name>
    <message>
        <source>系统翻译由系统框架处理。</source>
        <translation>La traduction système est assurée par le système lui-même.</translation>
    </message>
    <message>
        <source>离线翻译需要 Apertium 的语言包；请用软件包管理器安装对应的语言对。</source>
        <translation>La traduction hors ligne nécessite les données linguistiques d’Apertium ; installez la paire de langues avec le gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>识别的文字已经是%1，无需翻译。请换一个目标语言。</source>
        <translation>Le texte reconnu est déjà en %1. Choisissez une autre langue cible.</translation>
    </message>
    <message>
        <source>离线翻译需要知道文字的语言。请选择源语言，或在 设置 › 翻译 中选用在线翻译引擎。</source>
        <translation>La traduction hors ligne doit connaître la langue du texte. Choisissez la langue source, ou un moteur de traduction en ligne dans Réglages › Traduction.</translation>
    </message>
</context>
<context>
    <name>TranslationEngine</name>
    <message>
        <source>系统</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>Baidu</translation>
    </message>
</context>
<context>
    <name>TranslationServiceError</name>
    <message>
        <source>百度翻译错误 %1：%2</source>
        <translation>Erreur de Baidu Traduction %1 : %2</translation>
    </message>
    <message>
        <source>%1 的 API Key 含有无效字符，请到 设置 › 翻译 中重新填写。</source>
        <translation>La clé API de %1 contient des caractères non valides. Saisissez-la à nouveau dans Réglages › Traduction.</translation>
    </message>
    <message>
        <source>DeepL 不支持该目标语言。</source>
        <translation>DeepL ne prend pas en charge cette langue cible.</translation>
    </message>
    <message>
        <source>翻译失败（HTTP %1）：%2</source>
        <translation>Échec de la traduction (HTTP %1) : %2</translation>
    </message>
    <message>
        <source>翻译服务的回复过大，已放弃读取。</source>
        <translation>La réponse du service de traduction était trop volumineuse et a été abandonnée.</translation>
    </message>
    <message>
        <source>请求超时。</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>尚未填写 %1 的 API Key，请到 设置 › 翻译 中填写。</source>
        <translation>Aucune clé API pour %1. Saisissez-la dans Réglages › Traduction.</translation>
    </message>
    <message>
        <source>翻译服务没有返回内容，请重试。</source>
        <translation>Le service de traduction n&apos;a rien renvoyé. Réessayez.</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>Impossible de lire le trousseau</translation>
    </message>
    <message>
        <source>找不到翻译服务的服务器，请检查网络连接。</source>
        <translation>Le serveur du service de traduction est introuvable. Vérifiez votre connexion réseau.</translation>
    </message>
    <message>
        <source>翻译服务拒绝了连接。</source>
        <translation>Le service de traduction a refusé la connexion.</translation>
    </message>
    <message>
        <source>翻译服务中途断开了连接，请重试。</source>
        <translation>Le service de traduction a fermé la connexion. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>无法与翻译服务建立安全连接。</source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec le service de traduction.</translation>
    </message>
    <message>
        <source>网络连接失败，请检查网络后重试。</source>
        <translation>La connexion réseau a échoué. Vérifiez le réseau puis réessayez.</translation>
    </message>
    <message>
        <source>无法通过代理服务器连接翻译服务。</source>
        <translation>Impossible de joindre le service de traduction via le serveur proxy.</translation>
    </message>
    <message>
        <source>翻译服务把请求转到了别的地址，已拒绝。</source>
        <translation>Le service de traduction a redirigé la requête vers une autre adresse ; la redirection a été refusée.</translation>
    </message>
    <message>
        <source>翻译服务的回复无法读取。</source>
        <translation>La réponse du service de traduction est illisible.</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>在 DeepL API Free 注册后可获得以 :fx 结尾的 Key，是否免费及具体额度以 DeepL 官网说明为准。</source>
        <translation>L&apos;inscription à DeepL API Free donne une clé se terminant par :fx ; sa gratuité et ses limites sont celles indiquées sur le site de DeepL.</translation>
    </message>
    <message>
        <source>申请 DeepL API Free</source>
        <translation>S&apos;inscrire à DeepL API Free</translation>
    </message>
    <message>
        <source>百度翻译</source>
        <translation>Baidu Traduction</translation>
    </message>
    <message>
        <source>密钥</source>
        <translation>Clé secrète</translation>
    </message>
    <message>
        <source>在百度翻译开放平台申请“通用文本翻译”，是否免费及具体额度以平台说明为准。</source>
        <translation>Demandez la « traduction de texte générale » sur la plateforme ouverte de Baidu Traduction ; sa gratuité et ses limites sont celles qu&apos;elle indique.</translation>
    </message>
    <message>
        <source>打开百度翻译开放平台</source>
        <translation>Ouvrir la plateforme Baidu Traduction</translation>
    </message>
    <message>
        <source>Bing / Azure 翻译</source>
        <translation>Bing / Azure Translator</translation>
    </message>
    <message>
        <source>订阅 Key</source>
        <translation>Clé d&apos;abonnement</translation>
    </message>
    <message>
        <source>区域（如 eastasia，可留空）</source>
        <translation>Région (par ex. eastasia ; peut rester vide)</translation>
    </message>
    <message>
        <source>Azure AI Translator 是否提供免费额度以 Azure 官网为准。Key 与区域可在 Azure 门户的 Translator 资源中找到。</source>
        <translation>La gratuité éventuelle d&apos;Azure AI Translator est celle indiquée sur le site d&apos;Azure. La clé et la région se trouvent dans la ressource Translator du portail Azure.</translation>
    </message>
    <message>
        <source>Azure 翻译定价</source>
        <translation>Tarifs d&apos;Azure Translator</translation>
    </message>
    <message>
        <source>打开 Azure 门户</source>
        <translation>Ouvrir le portail Azure</translation>
    </message>
    <message>
        <source>保存 Key</source>
        <translation>Enregistrer la clé</translation>
    </message>
    <message>
        <source>Key 保存在系统钥匙串，不会写入偏好设置文件。</source>
        <translation>Les clés sont conservées dans le trousseau du système, jamais dans le fichier de réglages.</translation>
    </message>
    <message>
        <source>翻译引擎</source>
        <translation>Moteur de traduction</translation>
    </message>
    <message>
        <source>系统自带（离线）</source>
        <translation>Intégré (hors ligne)</translation>
    </message>
    <message>
        <source>Bing 翻译</source>
        <translation>Bing Translator</translation>
    </message>
    <message>
        <source>默认引擎</source>
        <translation>Moteur par défaut</translation>
    </message>
    <message>
        <source>无法读取钥匙串</source>
        <translation>Trousseau illisible</translation>
    </message>
    <message>
        <source>无法读取钥匙串，已保存的 Key 未能显示；留空的项保存时不会被改动。</source>
        <translation>Le trousseau n&apos;a pas pu être lu : les clés enregistrées ne sont pas affichées ; les champs laissés vides ne sont pas modifiés à l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Key 只能包含英文字母、数字和符号，未保存。</source>
        <translation>Les clés ne peuvent contenir que des lettres latines, des chiffres et des symboles ; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>无法保存到钥匙串：钥匙串服务不可用。</source>
        <translation>Impossible d&apos;enregistrer dans le trousseau : aucun service de trousseau disponible.</translation>
    </message>
    <message>
        <source>未能读取钥匙串，已保存的 Key 保持不变。</source>
        <translation>Le trousseau n&apos;a pas pu être lu ; les clés enregistrées sont inchangées.</translation>
    </message>
    <message>
        <source>保存到钥匙串失败，请确认钥匙串服务已运行并已解锁。</source>
        <translation>L&apos;enregistrement dans le trousseau a échoué. Vérifiez que le service de trousseau est lancé et déverrouillé.</translation>
    </message>
    <message>
        <source>已保存到钥匙串；未能读取的空白项保持原样。</source>
        <translation>Enregistré dans le trousseau ; les champs vides illisibles sont restés tels quels.</translation>
    </message>
    <message>
        <source>已保存到钥匙串</source>
        <translation>Enregistré dans le trousseau</translation>
    </message>
    <message>
        <source>在线引擎需要你自己的 API Key，文字会发送到对应服务商。</source>
        <translation>Les moteurs en ligne demandent votre propre clé d&apos;API ; le texte est envoyé à ce service.</translation>
    </message>
    <message>
        <source>系统自带：完全离线，使用本机已安装的 Apertium 语言包，免费。</source>
        <translation>Intégré : entièrement hors ligne avec les paires de langues Apertium installées sur cet ordinateur, gratuit.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>无法读取设置文件“%1”，更改未保存。</source>
        <translation>Impossible de lire le fichier de réglages « %1 » ; les modifications n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>设置文件无法读取，所有设置已恢复为默认值。原文件已保存为“%1”。</source>
        <translation>Le fichier de réglages était illisible : tous les réglages sont revenus à leur valeur par défaut. L&apos;ancien fichier a été gardé sous « %1 ».</translation>
    </message>
    <message>
        <source>设置文件“%1”无法读取，暂时使用默认设置；该文件保持原样。</source>
        <translation>Le fichier de réglages « %1 » est illisible ; les réglages par défaut s&apos;appliquent pour l&apos;instant et le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>设置内容太多，超过 %1 MB，无法保存。</source>
        <translation>Les réglages dépassent %1 Mo et ne peuvent pas être enregistrés.</translation>
    </message>
</context>
<context>
    <name>WarningAlert</name>
    <message>
        <source>好</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>X11ImageGrabber</name>
    <message>
        <source>截取的区域不在屏幕上。</source>
        <translation>La zone capturée n&apos;est sur aucun écran.</translation>
    </message>
    <message>
        <source>不支持这块屏幕的颜色格式。</source>
        <translation>Le format de couleur de cet écran n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>X 服务器没有返回屏幕图像。</source>
        <translation>Le serveur X n&apos;a renvoyé aucune image de l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>X11ScreenSource</name>
    <message>
        <source>与 X 服务器的连接已断开。</source>
        <translation>La connexion au serveur X a été perdue.</translation>
    </message>
</context>
</TS>
