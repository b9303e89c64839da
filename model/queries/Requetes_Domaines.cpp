#include "model/queries/Requetes_Domaines.h"

#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Calendrier.h"
#include "model/tables/TableAmb_JourFerie.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>

namespace vsm {

namespace {

constexpr int32_t cNbSemaines = 52;

TypeDomaine DomainePlein() { return TypeDomaine::DepuisMot(TypeDomaine::MasqueSemaines); }

// The nearest whole number of days from AOrigine to ADate, kept far enough
// from the integer limits for any date a file may hold.
int64_t NumeroJour(TDateTime ADate, TDateTime AOrigine) {
    const double ecart = ADate - AOrigine;
    if (std::isnan(ecart))
        return -1;
    return std::llround(std::clamp(ecart, -1.0e7, 1.0e7));
}

// One 7-bit mask of open columns per week 1..52 (index 0 unused).
using TypeMasquesSemaines = std::array<uint8_t, cNbSemaines + 1>;

// Clears the days of [ADebut, AFin] in their weeks; days before the calendar
// or after week 52 are ignored.
void EffacerJours(TypeMasquesSemaines& AMasques, TDateTime ADebut, TDateTime AFin, TDateTime ADebutCalendrier) {
    const int64_t premier = std::max<int64_t>(NumeroJour(ADebut, ADebutCalendrier), 0);
    const int64_t dernier = std::min<int64_t>(NumeroJour(AFin, ADebutCalendrier), 7 * cNbSemaines - 1);
    for (int64_t d = premier; d <= dernier; ++d)
        AMasques[std::size_t(d / 7 + 1)] &= uint8_t(~(1u << (d % 7)));
}

} // namespace

TRequetesDomaines::TRequetesDomaines(TBaseXi* ABase, TXiCalendrier* AXiCalendrier,
                                     TXiPeriodeCalendrier* AXiPeriodeCalendrier,
                                     TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelations,
                                     TXiJourFerie* AXiJourFerie, TParametresAnnee& AParametresAnnee,
                                     TParametresGrille& AParametresGrille,
                                     TParametresConfiguration& AParametresConfiguration)
    : TRequetesXi(ABase), FXiCalendrier(AXiCalendrier), FXiPeriodeCalendrier(AXiPeriodeCalendrier),
      FXiRelations(AXiRelations), FXiJourFerie(AXiJourFerie), FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille), FParametresConfiguration(AParametresConfiguration) {}

// ---------------------------------------------------------------------------
// Weeks without school

void TRequetesDomaines::GetDomaineAnnee(TypeDomaine& ADomaine) {
    if (!FDomaineAnneeAJour)
        CalculerDomaineAnnee(FParametresAnnee.PremiereDate(), FParametresAnnee.DebutCalendrier(),
                             FParametresAnnee.DerniereDate(), FParametresAnnee.FinCalendrier());
    ADomaine = FDomaineAnnee;
}

bool TRequetesDomaines::InvaliderDomaineAnnee() {
    const bool etaitAJour = FDomaineAnneeAJour;
    FDomaineAnneeAJour = false;
    return etaitAJour;
}

void TRequetesDomaines::CalculerDomaineAnnee(TDateTime ADateDebutAnnee, TDateTime ADebutCalendrier,
                                             TDateTime ADateFinAnnee, TDateTime AFinCalendrier) {
    FDomaineAnneeAJour = true;
    DomaineSemainesSansCours(FDomaineAnnee, ADateDebutAnnee, ADebutCalendrier, ADateFinAnnee, AFinCalendrier);
}

void TRequetesDomaines::DomaineSemainesSansCours(TypeDomaine& ADomaine, TDateTime ADateDebutAnnee,
                                                 TDateTime ADebutCalendrier, TDateTime ADateFinAnnee,
                                                 TDateTime AFinCalendrier) {
    uint8_t ouverts = 0;
    const auto& colonnes = FParametresGrille.JoursOuvresParColonne();
    for (std::size_t c = 0; c < colonnes.size(); ++c)
        if (colonnes[c])
            ouverts = uint8_t(ouverts | 1u << c);

    const int64_t nombreSemaines = NumeroJour(AFinCalendrier, ADebutCalendrier) / 7 + 1;
    TypeMasquesSemaines masques{};
    for (int32_t s = 1; s <= cNbSemaines; ++s)
        masques[std::size_t(s)] = s <= nombreSemaines ? ouverts : 0;

    EffacerJours(masques, ADebutCalendrier, ADateDebutAnnee - 1, ADebutCalendrier);
    EffacerJours(masques, ADateFinAnnee + 1, AFinCalendrier, ADebutCalendrier);
    for (const uint32_t n : FXiJourFerie->Numeros()) {
        const TypeJourFerie* f = FXiJourFerie->Contenu(n);
        EffacerJours(masques, f->DateDebut, f->DateFin, ADebutCalendrier);
    }

    ADomaine.Vider();
    for (int32_t s = 1; s <= cNbSemaines; ++s)
        if (masques[std::size_t(s)] == 0)
            ADomaine.AjouterSemaine(s);
}

int32_t TRequetesDomaines::NombreSemainesOuvertes(const TypeDomaine& ADomaine) {
    TypeDomaine sansCours;
    GetDomaineAnnee(sansCours);
    return (ADomaine - sansCours).NombreSemaines();
}

// ---------------------------------------------------------------------------
// Periods

TCardinalDynArray TRequetesDomaines::PeriodesDuCalendrier(uint32_t ACalendrier, TypeModePeriodes AMode) {
    // Mode 2 of the table: the periods of the relations alone.
    std::vector<uint32_t> periodes;
    for (const uint32_t p : FXiRelations->GetPeriodesDuCalendrier(ACalendrier, 2))
        periodes.push_back(p);
    const uint32_t annee = FXiPeriodeCalendrier->NumeroAnneeComplete();
    if (AMode == TypeModePeriodes::Retirer && periodes.size() > 1 && annee != 0)
        std::erase(periodes, annee);
    return TCardinalDynArray(std::span<const uint32_t>(periodes));
}

TCardinalDynArray TRequetesDomaines::PeriodesCandidates(uint32_t ACalendrier) {
    if (ACalendrier != 0)
        return PeriodesDuCalendrier(ACalendrier, TypeModePeriodes::Garder);
    std::set<uint32_t> toutes;
    for (const uint32_t p : FXiPeriodeCalendrier->Numeros())
        toutes.insert(p);
    const std::vector<uint32_t> v(toutes.begin(), toutes.end());
    return TCardinalDynArray(std::span<const uint32_t>(v));
}

TypeDomaine TRequetesDomaines::DomaineDePeriode(uint32_t APeriode, bool& AExiste) {
    TypePeriodeCalendrier p;
    AExiste = FXiPeriodeCalendrier->LireArticleSiExiste(APeriode, p);
    return AExiste ? TypeDomaine(p.DomainePeriode) : TypeDomaine();
}

uint32_t TRequetesDomaines::PositionDuCalendrier(uint32_t ACalendrier) {
    if (ACalendrier == 0)
        return 0;
    const uint32_t nombre = uint32_t(FXiCalendrier->NombreArticles());
    for (uint32_t i = 1; i <= nombre; ++i)
        if (FXiCalendrier->GetNumeroParPosition(i) == ACalendrier)
            return i;
    return 0;
}

void TRequetesDomaines::EtendreAuxPeriodes(const TypeDomaine& ADomaine, uint32_t ACalendrier, TypeDomaine& AResultat) {
    AResultat.Vider();
    if (!ADomaine.EstVide()) {
        const TCardinalDynArray candidates = PeriodesCandidates(ACalendrier);
        const uint32_t annee = FXiPeriodeCalendrier->NumeroAnneeComplete();
        if (candidates.size() == 1) {
            if (annee != 0 && FXiPeriodeCalendrier->ExisteArticle(annee))
                AResultat = DomainePlein();
        } else {
            for (const uint32_t p : candidates) {
                if (p == annee)
                    continue;
                bool existe = false;
                const TypeDomaine d = DomaineDePeriode(p, existe);
                if (existe && !d.EstDisjoint(ADomaine))
                    AResultat.AjouterDomaine(d);
            }
        }
    }
    if (FParametresAnnee.DomaineAnnee() <= AResultat)
        AResultat = DomainePlein();
}

void TRequetesDomaines::CalculerPeriodesCloturees() {
    const uint32_t nombre = uint32_t(FXiCalendrier->NombreArticles());
    FClotureesParCalendrier.assign(std::max<std::size_t>(3, std::size_t(nombre) + 1), TypeDomaine());
    for (uint32_t i = 1; i <= nombre; ++i) {
        const uint32_t calendrier = FXiCalendrier->GetNumeroParPosition(i);
        TypeDomaine& clotures = FClotureesParCalendrier[i];
        for (const uint32_t p : PeriodesDuCalendrier(calendrier, TypeModePeriodes::Retirer)) {
            TypePeriodeCalendrier periode;
            if (FXiPeriodeCalendrier->LireArticleSiExiste(p, periode) && periode.EstCloturee)
                clotures.AjouterDomaine(periode.DomainePeriode);
        }
        FClotureesParCalendrier[0].AjouterDomaine(clotures);
    }
}

void TRequetesDomaines::GetDomaineHorsPeriodesCloturees(uint32_t ACalendrier, const TypeDomaine& ADomaine,
                                                        bool ASansPeriodesCloturees, TypeDomaine& AResultat) {
    EtendreAuxPeriodes(ADomaine, ACalendrier, AResultat);
    if (!ASansPeriodesCloturees)
        return;
    TypeDomaine clotures;
    if (ACalendrier != 0) {
        const uint32_t position = PositionDuCalendrier(ACalendrier);
        if (position != 0 && position < FClotureesParCalendrier.size())
            clotures = FClotureesParCalendrier[position];
    } else {
        const std::size_t nombre =
            std::min<std::size_t>(std::size_t(FXiCalendrier->NombreArticles()), FClotureesParCalendrier.size() - 1);
        if (nombre >= 1) {
            clotures = FClotureesParCalendrier[1];
            for (std::size_t i = 2; i <= nombre; ++i)
                clotures = clotures * FClotureesParCalendrier[i];
        }
    }
    AResultat = AResultat - clotures;
}

// ---------------------------------------------------------------------------
// Fortnights

namespace {

// Gives weeks alternately to the two fortnights, each only when allowed.
class TDistributeur {
public:
    TDistributeur(TypeDomaine& AQZ1, TypeDomaine& AQZ2, bool AAutoriseQZ1, bool AAutoriseQZ2, int AQuinzaine)
        : FQZ{&AQZ1, &AQZ2}, FAutorise{AAutoriseQZ1, AAutoriseQZ2}, FTour(AQuinzaine - 1) {}
    void Donner(int32_t ASemaine) {
        if (FAutorise[FTour])
            FQZ[FTour]->AjouterSemaine(ASemaine);
        FTour = 1 - FTour;
    }

private:
    TypeDomaine* FQZ[2];
    bool FAutorise[2];
    int FTour;
};

} // namespace

void TRequetesDomaines::RepartirQuinzaines(int32_t ADecalage, const TypeDomaine& ASemainesSansCours,
                                           const TypeDomainesFrequences& ADomainesFrequences,
                                           const TypeDomaine& AAncienQZ1, const TypeDomaine& AAncienQZ2,
                                           const TypeDomaine& AGardeQZ1, const TypeDomaine& AGardeQZ2,
                                           TypeDomaine& ANouveauQZ1, TypeDomaine& ANouveauQZ2) {
    const TypeDomaine ecole = DomainePlein() - ASemainesSansCours;
    TypeDomaine n1;
    TypeDomaine n2;
    // Whether the weeks of the fortnight led (or ended) by AQuinzaine go on.
    auto poursuivre = [&](int AQuinzaine, int32_t ASemaine1, int32_t ASemaine2) {
        if (AQuinzaine == 1)
            return AGardeQZ1.Contient(ASemaine1) || (AGardeQZ1.EstVide() && AGardeQZ2 == AAncienQZ2);
        return AGardeQZ2.Contient(ASemaine2) || (AGardeQZ2.EstVide() && AGardeQZ1 == AAncienQZ1);
    };

    // Leading weeks, when the year starts earlier or on the same week.
    if (ADecalage <= 0) {
        const int32_t f1 = AAncienQZ1.PremiereSemaine();
        const int32_t f2 = AAncienQZ2.PremiereSemaine();
        const int32_t ecart = std::abs(ADecalage);
        int meneuse;
        if (f1 == 0 && f2 == 0)
            meneuse = ecart % 2 == 0 ? 1 : 2;
        else
            meneuse = f1 != 0 && f1 < f2 ? 1 : 2;
        if (poursuivre(meneuse, f1, f2)) {
            int32_t m = ecart + (ADomainesFrequences[TypeFrequencePlace::H].Contient(1) ? 0 : 1);
            m = std::min(m, cNbSemaines);
            const int premiere = m % 2 == (meneuse - 1) % 2 ? 1 : 2;
            TDistributeur distributeur(n1, n2, AGardeQZ1.Contient(f1), AGardeQZ2.Contient(f2), premiere);
            for (int32_t s = 1; s <= m; ++s)
                if (ecole.Contient(s))
                    distributeur.Donner(s);
        }
    }

    // Trailing weeks, when the school weeks now reach as far as the weekly ones.
    const int32_t lh = ADomainesFrequences[TypeFrequencePlace::H].DerniereSemaine();
    const int32_t lw = ecole.DerniereSemaine();
    if (lw >= lh) {
        const int32_t l1 = AAncienQZ1.DerniereSemaine();
        const int32_t l2 = AAncienQZ2.DerniereSemaine();
        const int finale = (l1 == 0 && l2 == 0) || (l1 != 0 && l1 < l2) ? 2 : 1;
        if (poursuivre(finale, l1, l2)) {
            TDistributeur distributeur(n1, n2, AGardeQZ1.Contient(l1), AGardeQZ2.Contient(l2), 3 - finale);
            const int32_t debut = std::max(lh - ADecalage, 0) + 1;
            const int32_t fin = std::min(lw, cNbSemaines);
            for (int32_t s = debut; s <= fin; ++s)
                if (ecole.Contient(s))
                    distributeur.Donner(s);
        }
    }

    // The kept weeks, moved with the year.
    for (int32_t i = 1; i <= lh; ++i) {
        const int32_t w = i - ADecalage;
        if (w < 1 || w > cNbSemaines || w > lh - ADecalage || !ecole.Contient(w))
            continue;
        if (AGardeQZ1.Contient(i))
            n1.AjouterSemaine(w);
        if (AGardeQZ2.Contient(i))
            n2.AjouterSemaine(w);
    }
    ANouveauQZ1 = n1;
    ANouveauQZ2 = n2;
}

bool TRequetesDomaines::EstPeriodeDeQuinzaine(uint32_t APeriode) {
    bool existe = false;
    const TypeDomaine d = DomaineDePeriode(APeriode, existe);
    if (!existe)
        return false;
    const TypeDomainesFrequences& f = FParametresAnnee.DomainesFrequences();
    return d <= f[TypeFrequencePlace::QZ1] || d <= f[TypeFrequencePlace::QZ2];
}

bool TRequetesDomaines::GetPeriodesDeQuinzaine(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier) {
    APeriodes = TypeEnsembleCardinal();
    for (const uint32_t p : PeriodesCandidates(ACalendrier))
        if (EstPeriodeDeQuinzaine(p))
            APeriodes.Add(p);
    return APeriodes.Count() > 0;
}

void TRequetesDomaines::GetDomainePeriodesDeQuinzaine(uint32_t ACalendrier, TypeDomaine& ADomaine) {
    ADomaine.Vider();
    TypeEnsembleCardinal periodes;
    GetPeriodesDeQuinzaine(periodes, ACalendrier);
    for (const uint32_t p : periodes.GetItems()) {
        bool existe = false;
        ADomaine.AjouterDomaine(DomaineDePeriode(p, existe));
    }
}

bool TRequetesDomaines::EstPeriodeFermee(uint32_t APeriode) {
    bool existe = false;
    const TypeDomaine d = DomaineDePeriode(APeriode, existe);
    if (!existe)
        return false;
    TypeDomaine sansCours;
    GetDomaineAnnee(sansCours);
    return d <= sansCours;
}

bool TRequetesDomaines::GetPeriodesFermees(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier) {
    APeriodes = TypeEnsembleCardinal();
    for (const uint32_t p : PeriodesCandidates(ACalendrier))
        if (EstPeriodeFermee(p))
            APeriodes.Add(p);
    return APeriodes.Count() > 0;
}

} // namespace vsm
