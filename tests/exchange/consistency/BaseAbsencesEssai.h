#pragma once
// A school base with a school year, the articles a student needs, students
// and their absences with or without their follow-up entry; places are
// counted from the year's first place.

#include "exchange/consistency/VerificateurAbsenceEleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_AbsenceEleve.h"
#include "model/tables/TableAmb_Authentifiant.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_RegimeSortie.h"
#include "model/tables/TableAmb_SuiviAbsenceRetard.h"
#include "platform/rtl/DateTime.h"

#include "tests/model/base/BaseAmbEssai.h"

#include <utility>
#include <vector>

namespace vsm::essai {

using Intervalle = std::pair<uint32_t, uint32_t>;
constexpr uint32_t Ouverte = PlaceFinAbsenceOuverte;

class BaseAbsences {
public:
    BaseAbsences() {
        B().ParametresAnnee().SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3), true);
        Debut = Places().GetPlaceDeDate(EncodeDate(2025, 9, 1));
        TypeRegimeSortie r;
        auto& regimes = B().Xi<TXiRegimeSortie>();
        regimes.InitialiserArticle(r);
        regimes.SetNumeroRegimeSortieParDefaut(regimes.Creer(r));
        FAuthentifiant = Authentifiant(GAut_Amberon);
        FAuthentifiantENT = Authentifiant(GAut_ENT);
    }
    uint32_t Authentifiant(TypeGenreAuthentifiant AGenre) {
        auto& t = B().Xi<TXiAuthentifiant>();
        TypeAuthentifiant a;
        t.InitialiserAuthentifiant(GConnex_Eleves, AGenre, a);
        a.Login.SetEnClair(QStringLiteral("eleves"));
        return t.Creer(a);
    }
    TBaseXiAmb& B() { return FEssai.FBase; }
    TXiAbsenceEleve& Absences() { return B().Xi<TXiAbsenceEleve>(); }
    TXiSuiviAbsenceRetard& Suivis() { return B().Xi<TXiSuiviAbsenceRetard>(); }
    TRequetesPlaces& Places() { return B().Requetes<TRequetesPlaces>(); }

    uint32_t Eleve(const QString& ANom) {
        TXiEleve& eleves = B().Xi<TXiEleve>();
        TypeEleve e;
        eleves.InitialiserArticle(e);
        e.Nom = ANom;
        e.Prenom = QStringLiteral("Jean");
        e.NumeroAuthentifiant = FAuthentifiant;
        e.NumeroAuthentifiantENT = FAuthentifiantENT;
        return eleves.Creer(e);
    }
    // Places counted from the year's first place, except the open end.
    uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, bool AAvecSuivi = true) {
        TypeAbsenceEleve a;
        Absences().InitialiserArticle(a);
        a.NumeroEleve = AEleve;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        const uint32_t numero = Absences().Creer(a);
        if (AAvecSuivi) {
            TypeSuiviAbsenceRetard s;
            Suivis().InitialiserArticle(s);
            s.GenreAbsenceRetard = GAR_Absence;
            s.NumeroElement = numero;
            Suivis().Creer(s);
        }
        return numero;
    }
    uint32_t AbsenceRelative(uint32_t AEleve, Intervalle AIntervalle) {
        return Absence(AEleve, Debut + AIntervalle.first,
                       AIntervalle.second == Ouverte ? Ouverte : Debut + AIntervalle.second);
    }
    std::vector<Intervalle> IntervallesRelatifs(uint32_t AEleve) {
        TCardinalDynArray numeros;
        Absences().GetNumerosParNumeroEleve(AEleve, numeros);
        std::vector<Intervalle> resultat;
        for (uint32_t n : numeros) {
            const TypeAbsenceEleve* a = Absences().Contenu(n);
            resultat.emplace_back(a->PlaceDebut - Debut, a->PlaceFin == Ouverte ? Ouverte : a->PlaceFin - Debut);
        }
        return resultat;
    }
    // Runs one check of the verifier the way an entry point does.
    template <class C>
    void Corriger(IPtr<IErreur>& AErreur) {
        TVerificationsUnitaires verifications;
        verifications.push_back(std::make_unique<C>());
        TVerificateurTable::CorrigerUnitaire<TVerificateurAbsenceEleve>(&B(), &Absences(), AErreur,
                                                                        std::move(verifications));
    }

    uint32_t Debut = 0;

private:
    uint32_t FAuthentifiant = 0;
    uint32_t FAuthentifiantENT = 0;
    TBaseAmbEssai FEssai;
};

} // namespace vsm::essai
