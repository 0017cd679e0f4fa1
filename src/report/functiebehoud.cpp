#include "report/functiebehoud.h"

#include "common/getallen.h"
#include "common/instellingen.h"
#include "common/wiskunde.h"
#include "common/woorden.h"
#include "helpers/materialen.h"
#include "model/predicaten.h"
#include "report/kabelsectie.h"
#include "report/rapport_regel.h"

namespace {

constexpr Teksten6 kop_fb = {u"FUNCTIE BEHOUD",             u"FUNCTIONAL PRESERVATION", u"FUNKTIONSERHALT",
                             u"FONCTIONNELLE CONSERVATION", u"PRESERVACIÓN FUNCIONAL",  u"ФУНКЦИОНАЛЬНОЕ СОХРАНЕНИЕ"};
constexpr Teksten6 kop_ex = {u"EX Zone", u"EX Zone", u"EX Zone", u"EX Zone", u"EX Zone", u"EX ЗОНА"};

constexpr Teksten6 uitgevoerd = {u"Kabel uitgevoerd in functiebehoud", u"Cable has functional preservation",
                                 u"Kabel mit Funktionserhalt",         u"Câble avec maintien de fonction",
                                 u"Cable con preservación funcional",  u"Кабель с сохранением функции"};
constexpr Teksten6 ja_fb = {u"ja", u"yes", u"ja", u"yes", u"yes", u"да"};
constexpr Teksten6 spanningsverlies = {u"Controle spanningsverlies bij In", u"Check voltage loss during fire (In)",
                                       u"Kontrolle Spannungsfall bei Brand (In)", u"Contrôle chute de tension en feu (In)",
                                       u"Control caída de tensión en fuego (In)", u"Контроль падения напряжения (In)"};
constexpr Teksten6 aanloop = {u"Controle sp.verlies tijdens aanloop", u"Check voltage loss while starting",
                              u"Kontrolle Spannungsfall beim Anlauf", u"Contrôle chute tension au démarrage",
                              u"Control caída tensión en arranque",  u"Контроль падения при пуске"};
constexpr Teksten6 ja_aanloop = {u"ja", u"yes", u"ja", u"oui", u"yes", u"да"};
constexpr Teksten6 percentage = {u"Percentage kabellengte in brandomg.", u"Percentage cablelength in fire",
                                 u"Prozent Kabellänge im Brandbereich", u"Pourcentage longueur câble en feu",
                                 u"Porcentaje longitud cable en fuego", u"Процент длины кабеля в огне"};
constexpr Teksten6 kortsluitlengte = {u"Controle kortsluitlengte bij brand", u"Check shortcircuit length at fire",
                                      u"Kontrolle Kurzschlusslänge bei Brand", u"Contrôle longueur court-circuit en feu",
                                      u"Control longitud cortocircuito fuego", u"Контроль длины КЗ при пожаре"};
constexpr Teksten6 brandduur = {u"Brandduur", u"Fire duration", u"Branddauer", u"Durée du feu",
                                u"Duración del fuego", u"Продолжительность пожара"};
constexpr Teksten6 minuten = {u"[min]", u"[min]", u"[Min]", u"[min]", u"[min]", u"[мин]"};
constexpr Teksten6 brandtemperatuur = {u"Max. brandomgevingstemperatuur", u"Max. fire ambient temperature",
                                       u"Max. Brandumgebungstemperatur", u"Temp. ambiante max. du feu",
                                       u"Temp. ambiente máx. del fuego", u"Макс. температура пожара"};

constexpr Teksten6 ex_zone = {u"EX Zone", u"EX Zone", u"EX Zone", u"EX Zone", u"EX Zone", u"EX зона"};
constexpr Teksten6 ja_ex = {u"ja", u"yes", u"ja", u"oui", u"si", u"да"};
constexpr Teksten6 temperatuurklasse = {u"Temperatuur klasse", u"Temperature class", u"Temperaturklasse",
                                        u"Classe de température", u"Clase de temperatura", u"Температурный класс"};

}  // namespace

void print_functiebehoud(int modulenummer, int deelnummer, const QString& naam, lijst2 kabel, lijst5 veiligheid) {
  (void)modulenummer, (void)deelnummer, (void)naam;
  if (is_kabel_functiebehoud(kabel)) {
    print_kop(kop_fb);
    const bool motor = is_circuit_motor(veiligheid);
    print_rij(uitgevoerd, r19(taaltekst(ja_fb)));
    print_rij(spanningsverlies, geef_ja_nee(kabel.fb_spanningsverlieshandhaventijdensbrand, waarde_breedte));
    // The starting drop is checked (and taken in the fire) unless the user switched its check off.
    if (motor)
      print_rij(aanloop, kabel.doeGeen_dumax_motor_start ? geef_ja_nee(false, waarde_breedte)
                                                         : r19(taaltekst(ja_aanloop)));
    // The share in the fire counts for the drop and for the fault loop alike.
    if (motor || kabel.fb_spanningsverlieshandhaventijdensbrand ||
        kabel.fb_kortsluitlengtehandhaventijdensbrand)
      print_rij(percentage, formatteer_geheel_getal(kabel.fb_deel, waarde_breedte), QStringLiteral("%"));
    print_rij(kortsluitlengte, geef_ja_nee(kabel.fb_kortsluitlengtehandhaventijdensbrand, waarde_breedte));
    print_rij(brandduur, r19(QString::number(kabel.is_fb)), taaltekst(minuten));
    // Rounded to tens, halves to the even ten.
    const double T = temperatuur_rapport(geef_brandtemperatuur(kabel));
    print_rij(brandtemperatuur, r19(QString::number(static_cast<long>(10 * rond_af_even(T / 10.0)))),
              temperatuur_eenheid());
  }
  if (kabel.EX_ja) {
    print_kop(kop_ex);
    print_rij(ex_zone, r19(taaltekst(ja_ex)));
    print_rij(temperatuurklasse, r19(QStringLiteral("T") + QString::number(kabel.EX_Tnr)));
  }
}
