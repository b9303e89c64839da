#include "core/calendar/Domaine.h"

#include "core/calendar/Calendrier.h"
#include "core/meta/I_Formatter.h"
#include "platform/rtl/Conversions.h"

#include <bit>

namespace vsm {

namespace {

bool LireSemaine(const QString& ATexte, int32_t& ASemaine) {
    return TryStrToInt(ATexte, ASemaine) && ASemaine >= 1 && ASemaine <= 52;
}

} // namespace

TIntegerDynArray TypeDomaine::ToDynArray() const {
    const uint64_t w = Mot();
    TIntegerDynArray resultat(std::popcount(w & ~uint64_t(1) & ((uint64_t(1) << 56) - 1)));
    int32_t i = 0;
    for (int32_t s = 1; s <= 55; ++s)
        if (w >> s & 1u)
            resultat[i++] = s;
    return resultat;
}

QString TypeDomaine::ToString() const {
    QString texte;
    int32_t longueur = 0;
    for (int32_t s = 1; s <= 53; ++s) {
        if (Contient(s)) {
            ++longueur;
        } else if (longueur > 0) {
            if (!texte.isEmpty())
                texte += u',';
            if (longueur > 1)
                texte += QString::number(s - longueur) + QStringLiteral("..");
            texte += QString::number(s - 1);
            longueur = 0;
        }
    }
    return u'[' + texte + u']';
}

bool TypeDomaine::FromString(const QString& AChaine) {
    Vider();
    const int32_t longueur = int32_t(AChaine.size());
    if (longueur < 2 || AChaine[0] != u'[' || AChaine[longueur - 1] != u']')
        return false;
    // Positions as in the text: 1-based, the items between "[" and "]".
    int32_t p = 2;
    while (p < longueur) {
        int32_t q = int32_t(AChaine.indexOf(u',', p - 1)) + 1;
        if (q == 0)
            q = longueur;
        const QString element = AChaine.mid(p - 1, q - p);
        const int32_t points = int32_t(element.indexOf(QStringLiteral("..")));
        if (points >= 0) {
            int32_t debut, fin;
            if (!LireSemaine(element.left(points), debut) || !LireSemaine(element.mid(points + 2), fin))
                return false;
            AjouterIntervalle(debut, fin);
        } else {
            int32_t semaine;
            if (!LireSemaine(element, semaine))
                return false;
            AjouterSemaine(semaine);
        }
        p = q + 1;
    }
    return true;
}

void TypeDomaine::AjouterIntervalle(int32_t ASemaineDebut, int32_t ASemaineFin) {
    *this = *this + DomaineIntervalle(ASemaineDebut, ASemaineFin);
}

int32_t TypeDomaine::NombreSemaines() const { return std::popcount(MotMasque()); }

int32_t TypeDomaine::PremiereSemaine() const {
    const uint64_t w = Mot() & (((uint64_t(1) << 56) - 1) & ~uint64_t(1));
    return w == 0 ? 0 : std::countr_zero(w);
}

int32_t TypeDomaine::DerniereSemaine() const {
    const uint64_t w = MotMasque();
    return w == 0 ? 0 : 63 - std::countl_zero(w);
}

TypeDomaine DomaineIntervalle(int32_t ADebut, int32_t AFin) {
    if (ADebut < 1)
        ADebut = 1;
    if (AFin > 52)
        AFin = 52;
    if (ADebut > AFin)
        return TypeDomaine();
    const uint64_t haut = AFin >= 63 ? ~uint64_t(0) : (uint64_t(1) << (AFin + 1)) - 1;
    const uint64_t bas = (uint64_t(1) << ADebut) - 1;
    return TypeDomaine::DepuisMot(haut & ~bas);
}

int32_t NombreSemainesDe(const TypeDomaine& ADomaine) { return ADomaine.NombreSemaines(); }
int32_t PremiereSemaineDe(const TypeDomaine& ADomaine) { return ADomaine.PremiereSemaine(); }
int32_t DerniereSemaineDe(const TypeDomaine& ADomaine) { return ADomaine.DerniereSemaine(); }

int32_t NiemeSemaineDe(const TypeDomaine& ADomaine, int32_t N) {
    if (N <= 0)
        return 0;
    int32_t vues = 0;
    for (int32_t s = 1; s <= 52; ++s)
        if (ADomaine.Contient(s) && ++vues == N)
            return s;
    return 0;
}

void PremierIntervalleDe(const TypeDomaine& ADomaine, int32_t& APremiere, int32_t& ADerniere, bool& AUnSeul) {
    APremiere = 0;
    ADerniere = 0;
    AUnSeul = false;
    int32_t s = 1;
    while (s <= 52 && !ADomaine.Contient(s))
        ++s;
    if (s > 52)
        return;
    APremiere = s;
    while (s <= 52 && ADomaine.Contient(s))
        ++s;
    ADerniere = s - 1;
    AUnSeul = DomaineIntervalle(APremiere, ADerniere) == ADomaine;
}

void PremierIntervalleDe(const TypeDomaine& ADomaine, int32_t& APremiere, int32_t& ADerniere) {
    bool unSeul;
    PremierIntervalleDe(ADomaine, APremiere, ADerniere, unSeul);
}

TDomaineDynArray IntervallesDe(const TypeDomaine& ADomaine) {
    TDomaineDynArray resultat(52);
    int32_t n = 0;
    TypeDomaine reste = ADomaine * DomaineIntervalle(1, 52);
    while (!reste.EstVide()) {
        int32_t a, b;
        PremierIntervalleDe(reste, a, b);
        const TypeDomaine run = DomaineIntervalle(a, b);
        resultat[n++] = run;
        reste.EnleverDomaine(run);
    }
    resultat.SetLength(n);
    return resultat;
}

TypeDomaineMensuel MoisCompletsDe(const TypeDomaine& ADomaine, TDateTime APremiereDate) {
    TypeDomaineMensuel resultat;
    if (ADomaine.EstVide())
        return resultat;
    for (int32_t m = 1; m <= 13; ++m) {
        int32_t debut, fin;
        TMethodesCalendrier::CalculerSemainesDuMoisNumero(m, APremiereDate, debut, fin, true);
        const TypeDomaine semaines = DomaineIntervalle(debut, fin);
        if (!semaines.EstVide() && semaines * ADomaine == semaines)
            resultat.Ajouter(m);
    }
    return resultat;
}

TypeDomaine DomaineDesMois(const TypeDomaineMensuel& AMois, TDateTime APremiereDate) {
    TypeDomaine resultat;
    for (int32_t m = 1; m <= 13; ++m) {
        if (!AMois.Contient(m))
            continue;
        int32_t debut, fin;
        TMethodesCalendrier::CalculerSemainesDuMoisNumero(m, APremiereDate, debut, fin, true);
        resultat.AjouterIntervalle(debut, fin);
    }
    return resultat;
}

int32_t PremierMoisDe(const TypeDomaineMensuel& AMois) {
    for (int32_t m = 1; m <= 13; ++m)
        if (AMois.Contient(m))
            return m;
    return 0;
}

int32_t DernierMoisDe(const TypeDomaineMensuel& AMois) {
    for (int32_t m = 13; m >= 1; --m)
        if (AMois.Contient(m))
            return m;
    return 0;
}

int32_t ComparerDomaines(const void* A, const void* B) {
    const uint64_t a = static_cast<const TypeDomaine*>(A)->MotMasque();
    const uint64_t b = static_cast<const TypeDomaine*>(B)->MotMasque();
    return a < b ? -1 : (a > b ? 1 : 0);
}

int32_t SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
    switch (AMode) {
    case mSerialise: {
        return AFormatter->EcrireInt64(int64_t(static_cast<const TypeDomaine*>(AContenu)->Mot()));
    }
    case mDeserialise: {
        int64_t w = 0;
        const int32_t n = AFormatter->LireInt64(w);
        if (n >= 0) {
            // Kept as read: the masked operations ignore stray bits.
            TypeDomaine& d = *static_cast<TypeDomaine*>(AContenu);
            for (int i = 0; i < 7; ++i)
                d.FSemaines.Octets[i] = uint8_t(uint64_t(w) >> (8 * i));
            d.FEmpty = uint8_t(uint64_t(w) >> 56);
        }
        return n;
    }
    default:
        return 0;
    }
}

QString ToStringReprDomaine(const void* AContenu) { return static_cast<const TypeDomaine*>(AContenu)->ToString(); }

} // namespace vsm
