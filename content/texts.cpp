/*
 * Holds the player's texts as a constant table, one entry per key with a string for each language
 * group. A string's position alone decides its language: in "button.next", index 3 (kGerman) is
 * "Nächstes Level". An entry with too few strings still compiles and leaves the last groups empty,
 * while one too many is a compile error. Placeholders such as "{0}" stay in the table as they are,
 * and must appear in each variant that is to show the value. The 60 in the rescue texts is plain
 * text, so a different number of seconds means editing every variant of the message and the
 * button.
 */
#include "content/texts.h"

namespace tripile::content {
namespace {

// Keep each entry's variants in group order: English, French, Italian, German, Spanish,
// Portuguese, Russian. Sections follow the screens; add a screen's texts under its own heading.
constexpr TextEntry kTexts[] = {
    // The level screen.
    {"hud.level", {"Level {0}", "Niveau {0}", "Livello {0}", "Level {0}", "Nivel {0}", "Nível {0}",
                   "Уровень {0}"}},
    // The victory card.
    {"victory.title", {"You won", "Gagné !", "Hai vinto", "Gewonnen", "¡Has ganado!", "Você venceu",
                       "Победа"}},
    {"victory.complete", {"Level {0} complete!", "Niveau {0} terminé !", "Livello {0} completato!",
                          "Level {0} geschafft!", "¡Nivel {0} completado!", "Nível {0} concluído!",
                          "Уровень {0} пройден!"}},
    {"button.next", {"Next level", "Niveau suivant", "Livello successivo", "Nächstes Level",
                     "Siguiente nivel", "Próximo nível", "Следующий уровень"}},
    {"button.retry", {"Retry", "Rejouer", "Riprova", "Nochmal", "Reintentar", "Repetir",
                      "Повторить"}},
    // The rescue offers.
    {"rescue.full.title", {"Out of space!", "Plus de place !", "Niente spazio!", "Kein Platz mehr!",
                           "¡Sin espacio!", "Sem espaço!", "Нет места!"}},
    {"rescue.full.message",
     {"The bar is full. Clear it and keep playing?", "La barre est pleine. La vider et continuer ?",
      "La barra è piena. Svuotarla e continuare?", "Die Leiste ist voll. Leeren und weiterspielen?",
      "La barra está llena. ¿Vaciarla y seguir?", "A barra está cheia. Esvaziar e continuar?",
      "Панель заполнена. Очистить и продолжить?"}},
    {"rescue.full.button", {"Clear the bar", "Vider la barre", "Svuota la barra", "Leiste leeren",
                            "Vaciar la barra", "Esvaziar a barra", "Очистить панель"}},
    {"rescue.time.title", {"Time is up!", "Temps écoulé !", "Tempo scaduto!", "Die Zeit ist um!",
                           "¡Se acabó el tiempo!", "O tempo acabou!", "Время вышло!"}},
    {"rescue.time.message",
     {"Take 60 more seconds and finish the level?", "60 secondes de plus pour finir le niveau ?",
      "Altri 60 secondi per finire il livello?", "60 Sekunden mehr, um das Level zu beenden?",
      "¿60 segundos más para terminar el nivel?", "Mais 60 segundos para terminar o nível?",
      "Ещё 60 секунд, чтобы пройти уровень?"}},
    {"rescue.time.button", {"+60 seconds", "+60 secondes", "+60 secondi", "+60 Sekunden",
                            "+60 segundos", "+60 segundos", "+60 секунд"}},
    // The pause card.
    {"pause.title", {"Paused", "Pause", "Pausa", "Pause", "Pausa", "Pausa", "Пауза"}},
    {"pause.message", {"Take a breath.", "Respirez un peu.", "Prendi fiato.", "Kurz durchatmen.",
                       "Respira un momento.", "Respire um pouco.", "Переведите дух."}},
    {"button.resume", {"Resume", "Reprendre", "Riprendi", "Weiter", "Continuar", "Continuar",
                       "Продолжить"}},
    // The menu, the settings panel and the loading screen. The game's name is the same
    // everywhere.
    {"game.title", {"Tripile", "Tripile", "Tripile", "Tripile", "Tripile", "Tripile",
                    "Tripile"}},
    {"menu.level", {"Level", "Niveau", "Livello", "Level", "Nivel", "Nível", "Уровень"}},
    {"menu.play", {"Play", "Jouer", "Gioca", "Spielen", "Jugar", "Jogar", "Играть"}},
    {"menu.shop", {"Shop", "Boutique", "Negozio", "Shop", "Tienda", "Loja", "Магазин"}},
    {"menu.noads", {"No Ads", "Sans pub", "Niente pub", "Werbefrei", "Sin anuncios",
                    "Sem anúncios", "Без рекламы"}},
    {"menu.noads.badge", {"AD", "PUB", "PUB", "AD", "AD", "AD", "AD"}},
    {"menu.starter", {"Starter Pack", "Pack de départ", "Pack iniziale", "Startpaket",
                      "Pack inicial", "Pacote inicial", "Стартовый набор"}},
    {"settings.title", {"Settings", "Réglages", "Impostazioni", "Einstellungen", "Ajustes",
                        "Configurações", "Настройки"}},
    {"settings.music", {"Music", "Musique", "Musica", "Musik", "Música", "Música", "Музыка"}},
    {"settings.sounds", {"Sounds", "Sons", "Suoni", "Töne", "Sonidos", "Sons", "Звуки"}},
    {"loading.hint",
     {"Tap three alike to send them to their box!",
      "Touchez trois objets pareils pour les ranger !",
      "Tocca tre oggetti uguali per metterli nella scatola!",
      "Tippe drei gleiche an, dann fliegen sie in ihre Kiste!",
      "¡Toca tres iguales y irán a su caja!", "Toque em três iguais e eles vão para a caixa!",
      "Нажми на три одинаковых, и они улетят в коробку!"}},
};

}  // namespace

// The span views the array itself, so nothing is copied and it stays valid for the whole run, as
// do the string views in it, which point at literals. Its length comes from the array, so a new
// entry needs no count changed elsewhere. Entries stand in screen order, not sorted by key
// ("victory.title" comes before "victory.complete"), so a binary search over them would miss keys.
// Nothing here rejects a duplicate key either; the table is handed out just as it is written.
std::span<const TextEntry> Texts() { return kTexts; }

}  // namespace tripile::content
