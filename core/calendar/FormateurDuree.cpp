#include "core/calendar/FormateurDuree.h"

#include "core/objects/Mathematique.h"
#include "platform/rtl/Conversions.h"

#include <QtCore/QLocale>

#include <cmath>
#include <limits>

namespace vsm {

namespace {

QString RS(const char16_t* ATexte) { return QString::fromUtf16(ATexte); }

const double NaN = std::numeric_limits<double>::quiet_NaN();

IPtr<IErreur> Erreur(const QString& AChaine, const QString& ADetail = QString()) {
    return IPtr<IErreur>(Creer<TErreurChaineEnDuree>(AChaine, ADetail));
}

IPtr<IErreur> Erreur(const QString& AChaine, const char16_t* AFormat, std::initializer_list<TVarRec> AArgs) {
    return IPtr<IErreur>(TErreurChaineEnDuree::Creer(AChaine, RS(AFormat), AArgs));
}

bool EstChiffre(QChar c) { return c >= u'0' && c <= u'9'; }

bool MemeUnite(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

// The decimal number with ASeparateur between groups of three digits.
QString Grouper(int64_t ANombre, const QString& ASeparateur) {
    const QString chiffres = QString::number(ANombre);
    QString texte;
    for (int i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0)
            texte += ASeparateur;
        texte += chiffres[i];
    }
    return texte;
}

QString Negative(const QString& ATexte) { return Format(RS(FormateurDuree_RS_FormatDureeNegative_S), {ATexte}); }

QString Masque(std::initializer_list<QString> AUnites) {
    QString masque;
    for (const QString& u : AUnites)
        masque += u.toUpper() + u.toLower();
    return masque;
}

// Reads texts such as "1 500h 30mn 05s": numbers, each followed by an
// optional unit, with blanks, "(" before and ")" only at the end.
class TLecteurDuree {
public:
    TLecteurDuree(const QString& ATexte, const QString& AMasqueUnites, const QString& AMasqueSeparateur)
        : FTexte(ATexte), FMasqueUnites(AMasqueUnites), FMasqueSeparateur(AMasqueSeparateur) {}

    // The longest run of characters of AEnsemble from the position, keeping
    // those of AGardes; APremierIgnore is the position of the first one dropped (-1 if none).
    QString Lire(const auto& AEnsemble, const auto& AGardes, int& APremierIgnore) {
        QString garde;
        APremierIgnore = -1;
        while (FPos < FTexte.size() && AEnsemble(FTexte[FPos])) {
            if (AGardes(FTexte[FPos]))
                garde += FTexte[FPos];
            else if (APremierIgnore < 0)
                APremierIgnore = FPos;
            ++FPos;
        }
        return garde;
    }
    QString Lire(const auto& AEnsemble) {
        int ignore;
        return Lire(AEnsemble, AEnsemble, ignore);
    }

    void SauterOuvrants() {
        Lire([](QChar c) { return c == u' ' || c == u'('; });
    }
    QString LireSigne() {
        return Lire([](QChar c) { return c == u'+' || c == u'-'; });
    }
    // The number (0 when there are no digits); ASeparateur: position of the first thousands separator.
    int64_t LireNombre(int& ASeparateur, bool& ATropGrand) {
        const QString chiffres = Lire([this](QChar c) { return EstChiffre(c) || FMasqueSeparateur.contains(c); },
                                      [](QChar c) { return EstChiffre(c); }, ASeparateur);
        int64_t n = 0;
        ATropGrand = false;
        for (QChar c : chiffres) {
            n = n * 10 + (c.unicode() - u'0');
            if (n > std::numeric_limits<int32_t>::max()) {
                ATropGrand = true;
                n = std::numeric_limits<int32_t>::max();
            }
        }
        return n;
    }
    QString LireUnite() {
        Lire([](QChar c) { return c == u' '; });
        return Lire([this](QChar c) { return FMasqueUnites.contains(c); });
    }
    // The blanks and ")" after a unit; false when a ")" is followed by anything.
    bool LireFermants(int& AParenthese) {
        const int debut = FPos;
        const QString run = Lire([](QChar c) { return c == u' ' || c == u')'; });
        AParenthese = run.contains(u')') ? debut + int(run.indexOf(u')')) : -1;
        return AParenthese < 0 || FPos >= FTexte.size();
    }
    bool Fini() const { return FPos >= FTexte.size(); }

private:
    const QString& FTexte;
    QString FMasqueUnites;
    QString FMasqueSeparateur;
    int FPos = 0;
};

} // namespace

TErreurChaineEnDuree::TErreurChaineEnDuree(const QString& AChaine, const QString& ADetail)
    : TErreur(Format(RS(FormateurDuree_RS_ErreurChaineEnDuree_S), {AChaine}) +
              (ADetail.isEmpty() ? QString() : u' ' + ADetail)) {}

TErreurChaineEnDuree* TErreurChaineEnDuree::Creer(const QString& AChaine, const QString& AFormat,
                                                  std::initializer_list<TVarRec> AArgs) {
    return ::vsm::Creer<TErreurChaineEnDuree>(AChaine, Format(AFormat, AArgs));
}

TCustomFormateurDuree::~TCustomFormateurDuree() = default;

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(const QString& AChaine, TypeDuree ADefaut) const {
    TypeDuree d;
    return TryChaineEnDuree(AChaine, d) ? ADefaut : d;
}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(const QString& AChaine) const {
    TypeDuree d;
    if (IPtr<IErreur> erreur = TryChaineEnDuree(AChaine, d))
        throw Exception(erreur->Message());
    return d;
}

// Hours and minutes.

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(const QString& AUniteHeures,
                                                                   const QString& AUniteMinutes,
                                                                   const QString& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures), FUniteMinutes(AUniteMinutes), FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(Masque({AUniteHeures, AUniteMinutes})), FMasqueSeparateurMilliers(Masque({ASeparateurMilliers})) {}

QString TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree ADuree) const {
    if (ADuree.EstNAN() || ADuree.EstInfinie())
        return QString();
    const int64_t m = std::llabs(int64_t(DureeEnNombre(ADuree, MinutesParJour)));
    const QString texte = Grouper(m / 60, FSeparateurMilliers) + FUniteHeures +
                          QStringLiteral("%1").arg(m % 60, 2, 10, QChar(u'0')) + FUniteMinutes;
    return ADuree < 0.0 ? Negative(texte) : texte;
}

IPtr<IErreur> TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const {
    TLecteurDuree l(AChaine, FMasqueUnites, FMasqueSeparateurMilliers);
    l.SauterOuvrants();
    const QString signe = l.LireSigne();
    l.SauterOuvrants();
    int64_t heures = 0, minutes = 0;
    bool heuresLues = false, minutesLues = false;
    IPtr<IErreur> erreur;
    while (!erreur && !l.Fini()) {
        int separateur, parenthese;
        bool tropGrand;
        const int64_t n = l.LireNombre(separateur, tropGrand);
        const QString unite = l.LireUnite();
        if (!l.LireFermants(parenthese)) {
            erreur = Erreur(AChaine, FormateurDuree_RS_CaractereInattendu_SS,
                            {QStringLiteral(")"), AChaine.left(parenthese)});
        } else if (tropGrand) {
            erreur = Erreur(AChaine);
        } else if (MemeUnite(unite, FUniteHeures) && !unite.isEmpty()) {
            if (heuresLues || minutesLues)
                erreur = Erreur(AChaine);
            heures = n;
            heuresLues = true;
        } else if (separateur >= 0) {
            erreur = Erreur(AChaine, FormateurDuree_RS_CaractereInattendu_SS,
                            {QString(AChaine[separateur]), AChaine.left(separateur)});
        } else if (unite.isEmpty() || MemeUnite(unite, FUniteMinutes)) {
            if (minutesLues)
                erreur = Erreur(AChaine);
            else if (n >= 60)
                erreur = Erreur(AChaine, FormateurDuree_RS_NombreDeMinutesIncorrect_D, {int32_t(n)});
            minutes = n;
            minutesLues = true;
        } else if (!FUniteMinutes.isEmpty()) {
            erreur = Erreur(AChaine, FormateurDuree_RS_UniteInconnue_SSS, {unite, FUniteHeures, FUniteMinutes});
        } else {
            erreur = Erreur(AChaine, FormateurDuree_RS_UniteInconnue_SS, {unite, FUniteHeures});
        }
    }
    if (!erreur && !heuresLues && !minutesLues)
        erreur = Erreur(AChaine);
    const int64_t total = heures * 60 + minutes;
    if (!erreur && total > std::numeric_limits<int32_t>::max())
        erreur = Erreur(AChaine);
    if (erreur) {
        ADuree = TypeDuree(NaN);
        return erreur;
    }
    ADuree = DureeDepuisNombre(int32_t(signe == u"-" ? -total : total), MinutesParJour);
    return nullptr;
}

// Hours, minutes and seconds.

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
    const QString& AUniteHeures, const QString& AUniteMinutes, const QString& AUniteSecondes,
    const QString& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures), FUniteMinutes(AUniteMinutes), FUniteSecondes(AUniteSecondes),
      FSeparateurMilliers(ASeparateurMilliers), FMasqueUnites(Masque({AUniteHeures, AUniteMinutes, AUniteSecondes})),
      FMasqueSeparateurMilliers(Masque({ASeparateurMilliers})) {}

QString TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree ADuree) const {
    if (ADuree.EstNAN() || ADuree.EstInfinie())
        return QString();
    const int64_t s = std::llabs(int64_t(DureeEnNombre(ADuree, SecondesParJour)));
    const QString texte = Grouper(s / 3600, FSeparateurMilliers) + FUniteHeures + u' ' +
                          QStringLiteral("%1").arg(s % 3600 / 60, 2, 10, QChar(u'0')) + FUniteMinutes + u' ' +
                          QStringLiteral("%1").arg(s % 60, 2, 10, QChar(u'0')) + FUniteSecondes;
    return ADuree < 0.0 ? Negative(texte) : texte;
}

IPtr<IErreur> TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(const QString& AChaine,
                                                                           TypeDuree& ADuree) const {
    TLecteurDuree l(AChaine, FMasqueUnites, FMasqueSeparateurMilliers);
    l.SauterOuvrants();
    const QString signe = l.LireSigne();
    l.SauterOuvrants();
    int64_t heures = 0, minutes = 0, secondes = 0;
    bool heuresLues = false, minutesLues = false, secondesLues = false;
    IPtr<IErreur> erreur;
    while (!erreur && !l.Fini()) {
        int separateur, parenthese;
        bool tropGrand;
        const int64_t n = l.LireNombre(separateur, tropGrand);
        const QString unite = l.LireUnite();
        if (!l.LireFermants(parenthese)) {
            erreur = Erreur(AChaine, FormateurDuree_RS_CaractereInattendu_SS,
                            {QStringLiteral(")"), AChaine.left(parenthese)});
        } else if (tropGrand) {
            erreur = Erreur(AChaine);
        } else if (MemeUnite(unite, FUniteHeures) && !unite.isEmpty()) {
            if (heuresLues || minutesLues || secondesLues)
                erreur = Erreur(AChaine);
            heures = n;
            heuresLues = true;
        } else if (separateur >= 0) {
            erreur = Erreur(AChaine, FormateurDuree_RS_CaractereInattendu_SS,
                            {QString(AChaine[separateur]), AChaine.left(separateur)});
        } else if (MemeUnite(unite, FUniteMinutes) && !unite.isEmpty()) {
            if (minutesLues || secondesLues)
                erreur = Erreur(AChaine);
            else if (n >= 60)
                erreur = Erreur(AChaine, FormateurDuree_RS_NombreDeMinutesIncorrect_D, {int32_t(n)});
            minutes = n;
            minutesLues = true;
        } else if (unite.isEmpty() || MemeUnite(unite, FUniteSecondes)) {
            if (secondesLues)
                erreur = Erreur(AChaine);
            else if (n >= 60)
                erreur = Erreur(AChaine, FormateurDuree_RS_NombreDeSecondesIncorrect_D, {int32_t(n)});
            secondes = n;
            secondesLues = true;
        } else {
            erreur = Erreur(AChaine, FormateurDuree_RS_UniteInconnue_SSSS,
                            {unite, FUniteHeures, FUniteMinutes, FUniteSecondes});
        }
    }
    if (!erreur && !heuresLues && !minutesLues && !secondesLues)
        erreur = Erreur(AChaine);
    const int64_t total = (heures * 60 + minutes) * 60 + secondes;
    if (!erreur && total > std::numeric_limits<int32_t>::max())
        erreur = Erreur(AChaine);
    if (erreur) {
        ADuree = TypeDuree(NaN);
        return erreur;
    }
    ADuree = DureeDepuisNombre(int32_t(signe == u"-" ? -total : total), SecondesParJour);
    return nullptr;
}

// Decimal hours.

QString TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree ADuree) const {
    if (ADuree.EstNAN() || ADuree.EstInfinie())
        return QString();
    return FormatFloat(RS(FormateurDuree_RS_FormatNombreDecimalDHeures), 24 * ADuree.FValeur);
}

IPtr<IErreur> TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const {
    double heures;
    if (!TryStrToFloat(AChaine, heures)) {
        ADuree = TypeDuree(NaN);
        return Erreur(AChaine);
    }
    ADuree = TypeDuree(heures / 24);
    return nullptr;
}

QString TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree ADuree) const {
    return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(AjusterMinutesEnCentiemes(ADuree));
}

IPtr<IErreur> TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const {
    IPtr<IErreur> erreur = TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(AChaine, ADuree);
    if (!erreur)
        ADuree = AjusterCentiemesEnMinutes(ADuree);
    return erreur;
}

QString TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree ADuree) const {
    if (ADuree.EstNAN() || ADuree.EstInfinie())
        return QString();
    const int32_t c = DureeEnCentiemes(ADuree);
    const int64_t a = std::llabs(int64_t(c));
    QString texte = QString::number(a / 100);
    const int64_t r = a % 100;
    if (r != 0)
        texte += FormatSettings().DecimalSeparator +
                 (r % 10 == 0 ? QString::number(r / 10) : QStringLiteral("%1").arg(r, 2, 10, QChar(u'0')));
    return c < 0 ? u'-' + texte : texte;
}

// Traces.

QString TFormateurDureePourDebogage::DureeEnChaine(TypeDuree ADuree) const {
    const double d = ADuree.FValeur;
    if (std::isnan(d))
        return QStringLiteral("NAN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("+ infini") : QStringLiteral("- infini");
    if (ADuree == 0.0)
        return QStringLiteral("0");
    QString texte = QString::number(d, 'g', QLocale::FloatingPointShortest) + QStringLiteral(" soit");
    double x = d;
    if (x < 0) {
        texte += QStringLiteral(" -");
        x = -x;
    }
    struct TUnite {
        double facteur;
        const char* singulier;
        const char* pluriel;
    };
    static const TUnite unites[] = {{1, "jour", "jours"},
                                    {24, "heure", "heures"},
                                    {60, "minute", "minutes"},
                                    {60, "seconde", "secondes"},
                                    {1000, "milli-seconde", "milli-secondes"}};
    for (const TUnite& u : unites) {
        x *= u.facteur;
        const int32_t k = TMethodesMathematique::PartieEntiere(x);
        if (k == 1)
            texte += QStringLiteral(" 1 ") + QLatin1StringView(u.singulier);
        else if (k > 1)
            texte += u' ' + QString::number(k) + u' ' + QLatin1StringView(u.pluriel);
        x = std::max(0.0, x - k);
    }
    return texte;
}

IPtr<IErreur> TFormateurDureePourDebogage::TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const {
    if (AChaine == u"NAN") {
        ADuree = TypeDuree(NaN);
        return nullptr;
    }
    if (AChaine == u"+ infini" || AChaine == u"- infini") {
        ADuree = TypeDuree(AChaine[0] == u'+' ? std::numeric_limits<double>::infinity()
                                              : -std::numeric_limits<double>::infinity());
        return nullptr;
    }
    const int blanc = int(AChaine.indexOf(u' '));
    TFormatSettings point = FormatSettings();
    point.DecimalSeparator = u'.';
    double jours;
    if (!TryStrToFloat(blanc < 0 ? AChaine : AChaine.left(blanc), jours, point)) {
        ADuree = TypeDuree(NaN);
        return Erreur(AChaine);
    }
    ADuree = TypeDuree(jours);
    return nullptr;
}

} // namespace vsm
