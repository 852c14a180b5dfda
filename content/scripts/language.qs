# The language bar switches every shown text: the portrait speaks Russian once Russian is
# chosen, and English after a restart with English chosen again (the choice is stored).
expect scene Preloader
wait 1
expect scene MainMenu
tap @CanvasForUi/MainMenu/NewGame
wait 2.5
expect scene Intro
tap @Enter
wait 2.5
expect scene Hall
tap @UI/Canvas/TutorUi/TutorAsk/Panel/No
# Back to the menu through the settings window, Russian chosen there, and on into the hall.
tap @UI/Canvas/OptionsBar/Options
tap @UI/Canvas/OptionsWindow/SafeArea/MainMenu
wait 1
expect scene MainMenu
tap @MenuCanvas/LanguageBar/Ru
expect pref LOCALE.Language ru
# The caption under the bar follows the choice.
expect active MenuCanvas/LanguageBar/ChosenRu true
expect active MenuCanvas/LanguageBar/ChosenEn false
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Hall
tap @Room/Portrait
expect text UI/Canvas/Speech/Message Добро пожаловать, гость. В подвале хранится самоцвет для постамента.
restart
expect scene Preloader
wait 1
expect scene MainMenu
expect pref LOCALE.Language ru
expect active MenuCanvas/LanguageBar/ChosenRu true
wait 1
tap @MenuCanvas/LanguageBar/En
expect pref LOCALE.Language en
expect active MenuCanvas/LanguageBar/ChosenEn true
expect active MenuCanvas/LanguageBar/ChosenRu false
tap @CanvasForUi/MainMenu/Continue
wait 2.5
expect scene Hall
tap @Room/Portrait
expect text UI/Canvas/Speech/Message The cellar door is locked. Look for its key.
quit
