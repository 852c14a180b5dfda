# The chosen language stays through a new game and a restart: Russian chosen in the menu, a new
# game over one in progress, then a restart; the settings window and the hint shop speak it too.
expect scene Preloader
wait 1
expect scene MainMenu
tap @MenuCanvas/LanguageBar/Ru
wait 1
expect pref LOCALE.Language ru
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
wait 1
tap @UI/Canvas/OptionsBar/Options
wait 1
expect text UI/Canvas/OptionsWindow/SafeArea/Title Настройки
tap @UI/Canvas/OptionsWindow/SafeArea/MainMenu
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/NewGame
wait 1
tap @CanvasForUi/MainMenu/DialogStartNewGame/Panel/Yes
wait 2.5
expect scene Intro
expect pref LOCALE.Language ru
tap @Enter
wait 2.5
expect scene Hall
wait 1
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
wait 1
tap @Room/Portrait
expect text UI/Canvas/Speech/Message Добро пожаловать, гость. В подвале хранится самоцвет для постамента.
restart
expect scene Preloader
wait 1
expect scene MainMenu
expect pref LOCALE.Language ru
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Hall
tap @UI/Canvas/HintDialog/SafeArea/CoinsButton
wait 1
expect text UI/Canvas/HintDialog/Window/Panel/GetCoins/Title Получить монеты
quit
