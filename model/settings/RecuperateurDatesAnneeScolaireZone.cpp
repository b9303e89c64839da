#include "model/settings/RecuperateurDatesAnneeScolaireZone.h"

#include "core/translation/ChangementDeLangue.h"
#include "platform/rtl/Conversions.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/DocumentXml.h"

#include <QtCore/QFileInfo>

#include <cmath>

namespace vsm {

namespace {

struct TypeDateFichier {
    int32_t Annee = 0;
    int32_t Mois = 0;
    int32_t Jour = 0;
};

// "yyyy-mm-dd": characters 1 to 4, 6 and 7, 9 and 10.
TypeDateFichier LireDate(const QString& ATexte) {
    TypeDateFichier d;
    d.Annee = StrToInt(ATexte.mid(0, 4));
    d.Mois = StrToInt(ATexte.mid(5, 2));
    d.Jour = StrToInt(ATexte.mid(8, 2));
    return d;
}

TDateTime EnDate(const TypeDateFichier& ADate) { return EncodeDate(ADate.Annee, ADate.Mois, ADate.Jour); }

} // namespace

QString CheminFichierVacances() { return DossierApplication() + QStringLiteral("vacances.xml"); }

bool TRecuperateurDatesAnneeScolaireZone::EstZoneAnneeCivile(TypeZoneDeVacances AZone) {
    return AZone == TypeZoneDeVacances::ZoneCaledonie || AZone == TypeZoneDeVacances::ZoneWallisFutuna;
}

TRecuperateurDatesAnneeScolaireZone::TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone,
                                                                         TDateTime ADateLimitePourCalcul,
                                                                         TDateTime ADateDepartPourCalcul,
                                                                         const QString& AFichier)
    : FZone(AZone) {
    int32_t annee = YearOf(ADateDepartPourCalcul);
    if (EstZoneAnneeCivile(AZone)) {
        const double depart = std::floor(ADateDepartPourCalcul);
        const double versCetteAnnee = std::fabs(depart - EncodeDate(annee, 1, 1));
        const double versLaSuivante = std::fabs(EncodeDate(annee + 1, 1, 1) - depart);
        if (versLaSuivante < versCetteAnnee)
            ++annee;
    } else if (ADateLimitePourCalcul > 0 && ADateLimitePourCalcul <= EncodeDate(annee, 8, 1)) {
        --annee;
    }
    FAnneePourCalcul = uint16_t(annee);
    Lire(AFichier.isEmpty() ? CheminFichierVacances() : AFichier);
}

void TRecuperateurDatesAnneeScolaireZone::Lire(const QString& AFichier) {
    FVacances.clear();
    const QString libelle = NomZoneDeVacances(FZone);
    if (FZone == TypeZoneDeVacances::ZoneNulle || libelle.isEmpty() || !QFileInfo(AFichier).isFile())
        return;
    xml::TDocument document;
    QString erreur;
    if (!document.ChargerFichier(AFichier, &erreur))
        throw EConvertError(
            QStringLiteral("Le fichier des vacances scolaires \"%1\" est illisible : %2").arg(AFichier, erreur));
    // The label goes in as a variable, never into the expression.
    const QList<xml::TNoeud> elements = document.Noeud().SelectionnerNoeuds(
        QStringLiteral("//calendrier/zone[@libelle=$libelle]/vacances"), {{QStringLiteral("libelle"), libelle}});
    const int32_t y = FAnneePourCalcul;
    bool austral = false;
    bool premier = true;
    for (const xml::TNoeud& element : elements) {
        TypeDateFichier fin = LireDate(element.Attribut(QStringLiteral("fin")));
        if (premier) {
            austral = fin.Mois < 7;
            premier = false;
        }
        const bool finTropTot = austral ? (fin.Annee < y - 1 || (fin.Annee == y - 1 && fin.Mois < 12))
                                        : (fin.Annee < y || (fin.Annee == y && fin.Mois < 8));
        if (finTropTot)
            continue;
        TypeDateFichier debut = LireDate(element.Attribut(QStringLiteral("debut")));
        if (debut.Annee > y + 1 || (debut.Annee == y + 1 && debut.Mois > (austral ? 1 : 8)))
            break;
        if (austral) {
            if (debut.Annee + 1 == y && debut.Mois < 12)
                debut = {debut.Annee, 12, 1};
            if (fin.Annee == y + 1 && fin.Mois > 1)
                fin = {fin.Annee, 1, 31};
        } else {
            if (debut.Annee == y && debut.Mois < 8)
                debut = {y, 7, 31};
            if (fin.Annee == y + 1 && fin.Mois > 8)
                fin = {fin.Annee, 8, 31};
        }
        TypeIntervalDateTime intervalle;
        intervalle.Initialiser(EnDate(debut), EnDate(fin));
        FVacances.push_back(intervalle);
    }
    if (FVacances.size() <= 2)
        FVacances.clear();
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateDebutAnneeScolaire() const {
    const TDateTime reference =
        EstZoneAnneeCivile(FZone) ? EncodeDate(FAnneePourCalcul, 1, 1) : EncodeDate(FAnneePourCalcul, 8, 1);
    TDateTime resultat = 0;
    for (const TypeIntervalDateTime& v : FVacances)
        if (v.DateDebut < reference && reference < v.DateFin)
            resultat = v.DateFin;
    return resultat;
}

TDateTime TRecuperateurDatesAnneeScolaireZone::GetDateFinAnneeScolaire() const {
    const TDateTime reference =
        EstZoneAnneeCivile(FZone) ? EncodeDate(FAnneePourCalcul, 12, 31) : EncodeDate(FAnneePourCalcul + 1, 7, 31);
    TDateTime resultat = 0;
    for (const TypeIntervalDateTime& v : FVacances)
        if (v.DateDebut < reference && reference < v.DateFin)
            resultat = v.DateDebut;
    return resultat;
}

std::vector<TypeIntervalDateTime> TRecuperateurDatesAnneeScolaireZone::GetVacancesFeries() const {
    std::vector<TypeIntervalDateTime> feries;
    feries.reserve(FVacances.size());
    for (const TypeIntervalDateTime& v : FVacances) {
        TypeIntervalDateTime f;
        f.Initialiser(v.DateDebut + 1, v.DateFin - 1);
        feries.push_back(f);
    }
    return feries;
}

} // namespace vsm
