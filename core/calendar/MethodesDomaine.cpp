#include "core/calendar/MethodesDomaine.h"

#include "core/calendar/Calendrier.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/DateTime.h"

#include <cmath>
#include <functional>
#include <vector>

namespace vsm {

namespace {

QString RS(const char16_t* ATexte) { return QString::fromUtf16(ATexte); }

// The bracketed list of the members for which APresent holds, each written by ANombre.
QString ListeEntreCrochets(int32_t ADernier, const std::function<bool(int32_t)>& APresent,
                           const std::function<QString(int32_t)>& ANombre) {
    QString texte;
    int32_t n = 1;
    while (n <= ADernier) {
        if (!APresent(n)) {
            ++n;
            continue;
        }
        int32_t fin = n;
        while (fin + 1 <= ADernier && APresent(fin + 1))
            ++fin;
        if (!texte.isEmpty())
            texte += u',';
        texte += ANombre(n);
        if (fin > n)
            texte += QStringLiteral("..") + ANombre(fin);
        n = fin + 1;
    }
    return u'[' + texte + u']';
}

// The pieces of a date-range format text.
struct TFormatPlage {
    QString Ouverture;
    QString Milieu;
    bool Tiret = false;
    bool AvecDu = false; // "du" or "entrele": a single day opens with "le"
    int j = 0, d = 0, m = 0, y = 0;
    bool FYY = false;

    // Skips what separates the groups (blanks, "/", ".") and counts the run of ALettre.
    static void Sauter(const QString& ATexte, int& APos) {
        while (APos < ATexte.size() && !(ATexte[APos] >= u'a' && ATexte[APos] <= u'z'))
            ++APos;
    }
    static int Compter(const QString& ATexte, int& APos, QChar ALettre) {
        Sauter(ATexte, APos);
        int n = 0;
        while (APos < ATexte.size() && ATexte[APos] == ALettre) {
            ++APos;
            ++n;
        }
        return n;
    }

    void LireMotif(const QString& AReste) {
        int p = 0;
        j = Compter(AReste, p, u'j');
        d = Compter(AReste, p, u'd');
        m = Compter(AReste, p, u'm');
        Sauter(AReste, p);
        if (QStringView(AReste).mid(p).startsWith(u"fyy"))
            FYY = true;
        else
            y = Compter(AReste, p, u'y');
    }

    // The date format of the counts; AAnnees and AMois are the counts used.
    static QString Motif(int AJ, int AD, int AM, int AY) {
        const QString separateur = AM == 2 ? QStringLiteral("/") : QStringLiteral(" ");
        QString f = QString(AJ, u'd') + u' ' + QString(AD, u'd') + separateur + QString(AM, u'm') + separateur +
                    QString(AY, u'y');
        f = f.trimmed();
        if (f.endsWith(u'/'))
            f.chop(1);
        return f;
    }

    static QString Formater(TDateTime ADate, int AJ, int AD, int AM, int AY) {
        return FormatDateTime(Motif(AJ, AD, AM, AY), ADate).trimmed();
    }
};

TFormatPlage AnalyserFormat(const QString& AFormatDate, bool AUnJour) {
    TFormatPlage f;
    QString texte = AFormatDate.toLower().trimmed();
    if (texte.contains(QStringLiteral("au"))) {
        f.Milieu = RS(MethodesDomaine_RS_DomaineAu);
        if (texte.contains(QStringLiteral("du"))) {
            f.Ouverture = RS(MethodesDomaine_RS_DomaineDu);
            f.AvecDu = true;
            texte.remove(0, 4);
        } else {
            texte.remove(0, 2);
        }
    } else if (texte.contains(QStringLiteral("entrele"))) {
        f.Ouverture = RS(MethodesDomaine_RS_DomaineEntreLe);
        f.Milieu = RS(MethodesDomaine_RS_DomaineEtLe);
        f.AvecDu = true;
        texte.remove(0, 7);
    } else if (texte.contains(QStringLiteral("tiret"))) {
        f.Milieu = QStringLiteral("-");
        f.Tiret = true;
        texte.remove(0, 5);
    }
    if (AUnJour) {
        f.Milieu.clear();
        if (f.AvecDu)
            f.Ouverture = RS(MethodesDomaine_RS_DomaineLe);
    }
    if (!f.Ouverture.isEmpty())
        f.Ouverture += u' ';
    if (!f.Milieu.isEmpty())
        f.Milieu = u' ' + f.Milieu + u' ';
    f.LireMotif(texte);
    return f;
}

} // namespace

bool TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine) {
    int32_t premiere, derniere;
    bool unSeul;
    PremierIntervalleDe(ADomaine, premiere, derniere, unSeul);
    return unSeul;
}

void TMethodesDomaine::RendreContinu(TypeDomaine& ADomaine) {
    if (ADomaine.MotMasque() == 0)
        return;
    ADomaine = DomaineIntervalle(ADomaine.PremiereSemaine(), ADomaine.DerniereSemaine());
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine) {
    TypeDomaine copie = ADomaine * DomaineIntervalle(1, 52);
    TypeDomaine resultat = ADomaine;
    while (!copie.EstVide()) {
        int32_t debut, fin;
        bool quinzaine;
        EstEnQuinzaine(copie, debut, fin, quinzaine);
        if (quinzaine)
            resultat.AjouterIntervalle(debut, fin);
        else
            PremierIntervalleDe(copie, debut, fin);
        copie.EnleverDomaine(DomaineIntervalle(debut, fin));
    }
    ADomaine = resultat;
}

void TMethodesDomaine::SupprimerLesSemaines(uint32_t ADebut, uint32_t AFin, TypeDomaine& ADomaine) {
    if (AFin < ADebut || ADebut > 52)
        return;
    ADomaine.EnleverDomaine(DomaineIntervalle(int32_t(ADebut), int32_t(std::min<uint32_t>(AFin, 52))));
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque) {
    ADomaine = TypeDomaine::DepuisMot(ADomaine.Mot() ^ AMasque.Mot());
}

uint32_t TMethodesDomaine::RangSemaine(uint32_t ASemaine, const TypeDomaine& ADomaine) {
    const uint64_t w = ADomaine.Mot();
    const auto present = [w](uint32_t s) { return s >= 1 && s <= 55 && (w >> s & 1u) != 0; };
    const bool dedans = present(ASemaine);
    uint32_t rang = 0;
    for (uint32_t s = 1; s <= ASemaine; ++s)
        if (present(s) == dedans)
            ++rang;
    return rang;
}

bool TMethodesDomaine::PlusTardQue(const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2) {
    return int64_t(ADomaine1.Mot()) > int64_t(ADomaine2.Mot());
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine, int32_t ANombreSemaines) {
    TypeDomaine resultat;
    int32_t pris = 0;
    for (int32_t s = 1; s <= 52 && pris < ANombreSemaines; ++s)
        if (ADomaine.Contient(s)) {
            resultat.AjouterSemaine(s);
            ++pris;
        }
    return resultat;
}

bool TMethodesDomaine::Etendre(int32_t ANombreSemainesAvant, int32_t ANombreSemainesApres, const TypeDomaine& ADomaine,
                               TypeDomaine& ADomaineEtendu) {
    TypeDomaine resultat;
    TypeDomaine copie = ADomaine * DomaineIntervalle(1, 52);
    while (!copie.EstVide()) {
        int32_t debut, fin;
        bool toute;
        PremierIntervalleDe(copie, debut, fin, toute);
        debut = debut > ANombreSemainesAvant ? debut - ANombreSemainesAvant : 1;
        fin = std::min(fin + ANombreSemainesApres, 52);
        resultat.AjouterIntervalle(debut, std::max(debut, fin));
        copie.EnleverDomaine(resultat);
        if (toute)
            break;
    }
    ADomaineEtendu = resultat;
    return resultat != ADomaine;
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& ADomaine, int32_t& ADebut, int32_t& AFin,
                                      bool& AEstEnQuinzaine) {
    ADebut = 0;
    AFin = 0;
    AEstEnQuinzaine = false;
    int32_t f, g;
    PremierIntervalleDe(ADomaine, f, g);
    if (f == 0)
        return;
    ADebut = f;
    AFin = f;
    if (f < g)
        return;
    TypeDomaine reste = ADomaine * DomaineIntervalle(1, 52);
    reste.EnleverSemaine(f);
    int32_t precedente = f;
    while (!reste.EstVide()) {
        int32_t a, b;
        PremierIntervalleDe(reste, a, b);
        if (a != b || a != precedente + 2)
            break;
        precedente = a;
        reste.EnleverSemaine(a);
    }
    if (precedente != f) {
        AFin = precedente;
        AEstEnQuinzaine = true;
    }
}

int64_t TMethodesDomaine::DomaineEnInt64(const TypeDomaine& ADomaine) { return int64_t(ADomaine.Mot()); }

TypeDomaine TMethodesDomaine::Int64EnDomaine(int64_t AValeur) {
    TypeDomaine d;
    for (int i = 0; i < 7; ++i)
        d.FSemaines.Octets[i] = uint8_t(uint64_t(AValeur) >> (8 * i));
    d.FEmpty = uint8_t(uint64_t(AValeur) >> 56);
    return d;
}

uint32_t TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& AMois) {
    uint32_t v = 0;
    for (int32_t i = 1; i <= 13; ++i)
        if (AMois.Contient(i))
            v |= 1u << (i - 1);
    return v;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(uint32_t AValeur) {
    TypeDomaineMensuel mois;
    for (int32_t i = 1; i <= 13; ++i)
        if (AValeur >> (i - 1) & 1u)
            mois.Ajouter(i);
    return mois;
}

TypeDomaine TMethodesDomaine::CreerDepuisDate(TDateTime ADate, TDateTime APremiereDate, bool AOnRemplit,
                                              bool ADateComprise) {
    const int32_t w = TMethodesCalendrier::NumeroSemaine(ADate, APremiereDate, false);
    if (w <= 0)
        return TypeDomaine();
    if (w > 52)
        return AOnRemplit ? DomaineIntervalle(1, 52) : TypeDomaine();
    if (AOnRemplit)
        return DomaineIntervalle(1, ADateComprise ? w : w - 1);
    return DomaineIntervalle(w, w);
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate) {
    const int32_t a = TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate, false);
    const int32_t b = TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate, false);
    if (a < 1 || a > 52 || b < 1 || b > 52)
        return TypeDomaine();
    return DomaineIntervalle(std::min(a, b), std::max(a, b));
}

TypeDomaine TMethodesDomaine::SemainesDuMois(uint8_t AMois, TDateTime APremiereDate) {
    if (AMois < 1 || AMois > 13)
        return TypeDomaine();
    int32_t debut, fin;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, debut, fin, true);
    return DomaineIntervalle(debut, fin);
}

TypeDomaine TMethodesDomaine::CreerDepuisString(const QString& AValeur) {
    TypeDomaine d;
    if (AValeur.size() < 52)
        return d;
    for (int32_t i = 1; i <= 52; ++i)
        if (AValeur[i - 1] != u'0')
            d.AjouterSemaine(i);
    return d;
}

QString TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& AValeur) {
    QString texte(52, u'0');
    for (int32_t i = 1; i <= 52; ++i)
        if (AValeur.Contient(i))
            texte[i - 1] = u'1';
    return texte;
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(const QString& AValeur, bool ACalendaire, TDateTime APremiereDate) {
    const QString texte = AValeur.trimmed();
    if (!texte.startsWith(u'[') || texte.indexOf(u']') != texte.size() - 1)
        return TypeDomaine();
    const QString dedans = texte.mid(1, texte.size() - 2);

    std::vector<int32_t> nombres;
    bool rangeOuvert = false;
    int32_t ouverture = 0;
    const auto ajouter = [&](int32_t n) { nombres.push_back(n); };
    int p = 0;
    while (p < dedans.size()) {
        const int virgule = int(dedans.indexOf(u',', p));
        const int point = int(dedans.indexOf(u'.', p));
        bool finParPoint;
        int fin;
        if (point < 0 || (virgule >= 0 && virgule < point)) {
            fin = virgule < 0 ? int(dedans.size()) : virgule;
            finParPoint = false;
        } else {
            fin = point;
            finParPoint = true;
        }
        const QString element = dedans.mid(p, fin - p).trimmed();
        p = fin + 1;
        if (element.isEmpty())
            continue;
        int32_t n;
        if (!TryStrToInt(element, n))
            return TypeDomaine();
        if (rangeOuvert) {
            // From the opening number to n, counting 1..53 and wrapping; at most one turn.
            int32_t x = ouverture;
            for (int pas = 0; pas < 54; ++pas) {
                ajouter(x);
                if (x == n)
                    break;
                x = x >= 53 ? 1 : x + 1;
            }
            rangeOuvert = false;
        } else if (finParPoint) {
            rangeOuvert = true;
            ouverture = n;
        } else {
            ajouter(n);
        }
    }
    if (rangeOuvert)
        ajouter(ouverture);

    TypeDomaine d;
    const int32_t anneeDebut = YearOf(APremiereDate);
    const int32_t semaineDebut = WeekOfTheYear(APremiereDate);
    for (int32_t n : nombres) {
        if (!ACalendaire) {
            d.AjouterSemaine(n);
            continue;
        }
        TDateTime lundi;
        if (TryEncodeDateWeek(n >= semaineDebut ? anneeDebut : anneeDebut + 1, n, lundi))
            d.AjouterDomaine(CreerDepuisDates(lundi, lundi, APremiereDate));
    }
    return d;
}

QString TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire, TDateTime APremiereDate) {
    return ListeEntreCrochets(
        52, [&](int32_t s) { return ADomaine.Contient(s); },
        [&](int32_t s) { return TMethodesCalendrier::NumeroSemaineEnChaine(s, APremiereDate, ACalendaire); });
}

QString TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                              bool AAvecSemainesCalendaires) {
    const int32_t premiere = ADomaine.PremiereSemaine();
    const int32_t derniere = ADomaine.DerniereSemaine();
    QString texte = RS(MethodesDomaine_RS_Semaine) + u' ' +
                    TMethodesCalendrier::NumeroSemaineEnChaine(premiere, APremiereDate, AAvecSemainesCalendaires);
    if (derniere != premiere)
        texte += QStringLiteral(" - ") +
                 TMethodesCalendrier::NumeroSemaineEnChaine(derniere, APremiereDate, AAvecSemainesCalendaires);
    return texte;
}

QString TMethodesDomaine::TraceDebug(std::span<const uint8_t> AEnsemble, int32_t ANombreMembres) {
    const int32_t dernier = std::min<int32_t>(ANombreMembres, int32_t(AEnsemble.size()) * 8 - 1);
    return ListeEntreCrochets(
        dernier, [&](int32_t n) { return (AEnsemble[size_t(n / 8)] >> (n % 8) & 1u) != 0; },
        [](int32_t n) { return QString::number(n); });
}

QString TMethodesDomaine::ToStrDate(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                    TDateTime ADateMin, TDateTime ADateMax, int32_t AIndJourSemDeb,
                                    int32_t AIndJourSemFin, const QString& AFormatDate) {
    const int32_t premiere = ADomaine.PremiereSemaine();
    const int32_t derniere = ADomaine.DerniereSemaine();
    if (ADomaine.MotMasque() == 0)
        return QStringLiteral("?");
    const bool unJour = premiere == derniere && AIndJourSemDeb == AIndJourSemFin;
    const TFormatPlage f = AnalyserFormat(AFormatDate, unJour);
    const double origine = std::trunc(ADateDebutPremiereSemaine);
    TDateTime debut = origine + 7.0 * (premiere - 1) + AIndJourSemDeb;
    TDateTime fin = origine + 7.0 * (derniere - 1) + AIndJourSemFin;
    if (debut < ADateMin)
        debut = std::trunc(ADateMin);
    if (fin > ADateMax)
        fin = std::trunc(ADateMax);
    if (unJour)
        return QString(f.Ouverture + TFormatPlage::Formater(debut, f.j, f.d, f.m, f.y)).trimmed();

    int annees = f.y;
    const bool memeAnnee = YearOf(debut) == YearOf(fin);
    if (f.FYY && f.y == 0 && !memeAnnee)
        annees = 2;
    const QString texteFin = TFormatPlage::Formater(fin, f.j, f.d, f.m, annees);
    int anneesDebut = annees;
    int moisDebut = f.m;
    if (!f.Tiret && f.m > 2 && memeAnnee) {
        if (annees > 0)
            anneesDebut = 0;
        if (MonthOf(debut) == MonthOf(fin))
            moisDebut = 0;
    }
    const QString texteDebut = TFormatPlage::Formater(debut, f.j, f.d, moisDebut, anneesDebut);
    return QString(f.Ouverture + texteDebut + f.Milieu + texteFin).trimmed();
}

QString TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                   TDateTime ADateMin, int32_t AIndJourSemDeb,
                                                   const QString& AFormatDate) {
    if (ADomaine.MotMasque() == 0)
        return QStringLiteral("?");
    QString texte = AFormatDate.toLower().trimmed();
    QString ouverture;
    if (texte.contains(QStringLiteral("le"))) {
        ouverture = RS(MethodesDomaine_RS_DomaineLe) + u' ';
        texte.remove(0, 2);
    }
    TFormatPlage f;
    f.LireMotif(texte);
    TDateTime date = std::trunc(ADateDebutPremiereSemaine) + 7.0 * (ADomaine.PremiereSemaine() - 1) + AIndJourSemDeb;
    if (ADateMin > date)
        date = ADateMin;
    return QString(ouverture + TFormatPlage::Formater(date, f.j, f.d, f.m, f.y)).trimmed();
}

QString TMethodesDomaine::ToStrDates(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                     TDateTime ADateMin, TDateTime ADateMax, int32_t AIndJourSemDeb,
                                     int32_t AIndJourSemFin, const QString& AFormatDate) {
    return ToStrDatesAvecSeparateur(ADomaine, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb,
                                    AIndJourSemFin, AFormatDate, QString());
}

QString TMethodesDomaine::ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine, TDateTime ADateDebutPremiereSemaine,
                                                   TDateTime ADateMin, TDateTime ADateMax, int32_t AIndJourSemDeb,
                                                   int32_t AIndJourSemFin, const QString& AFormatDate,
                                                   const QString& ASeparateur) {
    QString texte;
    const TDomaineDynArray runs = IntervallesDe(ADomaine);
    for (const TypeDomaine& run : runs) {
        if (!texte.isEmpty() && !ASeparateur.isEmpty())
            texte += u' ' + ASeparateur;
        texte += u' ' + ToStrDate(run, ADateDebutPremiereSemaine, ADateMin, ADateMax, AIndJourSemDeb, AIndJourSemFin,
                                  AFormatDate);
    }
    return texte.trimmed();
}

} // namespace vsm
