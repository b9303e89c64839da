#pragma once
// The grading services' test base made current, with the six official
// periods, the year split into trimesters and semesters, a trimester class
// and a semester class, a second subject in its own subject group, and the
// services' relations to every official period.

#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Bulletin.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_CoefficientGeneral.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_RelationPeriodeNotationClasse.h"
#include "services/facades/AccesBaseCourante.h"
#include "services/grades/ImplServiceAmb_RelationPeriodeNotationService.h"
#include "services/grades/KorMoyenne.h"
#include "tests/services/grades/BaseServicesNotes.h"
#include "tests/services/grades/PeriodesOfficielles.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vsm::essai {

using GN = TypeGenreNotation;
namespace UCN = UtilitairesCalculNote;

// A grade table released at the end of the test.
struct TTableauSansFuite {
    TypeTableauDeNotes T;
    TTableauSansFuite() { UCN::InitialiserTableauDeNotes(T); }
    ~TTableauSansFuite() { UCN::ViderTableauDeNotes(T); }
};

class TBaseMoyennes : public TBaseServicesNotes {
public:
    void Installer() {
        InstallerAccesBases({[this](uint32_t ANumero) -> TBaseXi* { return ANumero == 0 ? &FBase : nullptr; },
                             [this](TBaseXi* ABase) { return ABase == &FBase ? &FProxies : nullptr; }});
        FBaseAvant = DefinirBaseCourante(0);
        TParametresAnnee& annee = FBase.ParametresAnnee();
        annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierTrimestre, J(12, 1));
        annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::SecondTrimestre, J(3, 1));
        annee.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle::PremierSemestre, J(2, 1));
        FRelationsService = CreerService<TServiceRelationPeriodeNotationService>(&FProxies, &FBase, nullptr);
        FP = CreerPeriodesOfficielles(FBase.Xi<TXiPeriodeNotation>());
        GenreNotationDeClasse(FClasse, GN::Trimestrielle);
        GenreNotationDeClasse(FAutreClasse, GN::Semestrielle);
        TypeMetaMatiere lettres;
        lettres.Libelle = QStringLiteral("Lettres");
        FLettres = FBase.Xi<TXiMetaMatiere>().Creer(lettres);
        FFrancais = Matiere("Français", FLettres);
        FServiceFrancais = Service(FFrancais, FClasse, 0);
        for (uint32_t s : {FService, FServiceFrancais, FServiceAutreClasse})
            for (const char* p : {"T1", "T2", "T3", "S1", "S2", "A"}) {
                uint32_t r = 0;
                FRelationsService->Creer(FP.at(p), s, r);
            }
        SauverPeriodeNotationCalcul();
        EnPeriode("T1");
        SurEleve(FEleves[0]);
    }
    void Desinstaller() {
        RestaurerPeriodeNotationCalcul();
        DefinirBaseCourante(FBaseAvant);
        InstallerAccesBases({});
    }

    void EnPeriode(const char* APeriode) {
        DefinirPeriodeCalcul(FP.at(APeriode), TypeChoixNotation::NotationParDefaut);
    }
    void GenreNotationDeClasse(uint32_t AClasse, GN AGenre) {
        TypeClasse c;
        FBase.Xi<TXiClasse>().LireArticle(AClasse, c);
        c.GenreNotation = AGenre;
        FBase.Xi<TXiClasse>().Modifier(AClasse, c);
    }
    void SurEleve(uint32_t AEleve) { FBase.Xi<TXiEleve>().GestionCourant()->Acceder(AEleve); }
    void SurClasse(uint32_t AClasse) { FBase.Xi<TXiClasse>().GestionCourant()->Acceder(AClasse); }

    // An assessment of the service in the period with one grade per student given.
    uint32_t Devoir(uint32_t AService, const char* APeriode, TDateTime ADate,
                    const std::vector<std::pair<uint32_t, uint16_t>>& ANotes, uint16_t ACoefficient = N(1)) {
        uint32_t devoir = 0;
        FDevoirs->Creer(AService, ADate, ACoefficient, false, false, false, QString(), N(20), false, ADate, 1,
                        {AService}, {FP.at(APeriode)}, {0}, devoir);
        EXPECT_NE(devoir, 0u);
        for (const auto& [eleve, note] : ANotes)
            Note(devoir, eleve, note, false);
        return devoir;
    }
    // The class's coefficient and rounding for a period (0: the year), with a
    // report card of its own; answers the report card.
    uint32_t RelationClasse(uint32_t AClasse, uint32_t APeriode, uint16_t ACoefficient,
                            Type_Arrondi::TypeArrondi AArrondi = Type_Arrondi::PasDArrondi) {
        TypeEnteteCP e;
        FBase.Xi<TXiEntete>().InitialiserArticle(e);
        e.Libelle = QStringLiteral("Entête %1").arg(APeriode);
        TypeBulletin b;
        FBase.Xi<TXiBulletin>().InitialiserArticle(b);
        b.Nom = QStringLiteral("Bulletin %1").arg(APeriode);
        b.NumeroEntete = FBase.Xi<TXiEntete>().Creer(e);
        TypeRelationPeriodeNotationClasse r;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().InitialiserArticle(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroBulletin = FBase.Xi<TXiBulletin>().Creer(b);
        r.Coefficient = ACoefficient;
        r.Arrondi = AArrondi;
        FBase.Xi<TXiRelationPeriodeNotationClasse>().Creer(r);
        return r.NumeroBulletin;
    }
    void CoefficientGeneral(uint32_t AMatiere, uint16_t ACoefficient) {
        TypeCoefficientGeneral c;
        FBase.Xi<TXiCoefficientGeneral>().InitialiserArticle(c);
        c.NumeroMatiere = AMatiere;
        c.NumeroClasse = FClasse;
        c.NumeroPeriodeNotation = FP.at("T1");
        c.Coefficient = ACoefficient;
        FBase.Xi<TXiCoefficientGeneral>().Creer(c);
    }
    TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> ANumeros) {
        TypeEnsembleCardinal e;
        for (uint32_t n : ANumeros)
            e.Add(n);
        return e;
    }
    uint32_t MetaMatiereEPS() {
        TypeMetaMatiere m;
        FBase.Xi<TXiMetaMatiere>().InitialiserArticle(m);
        m.Libelle = QStringLiteral("EPS");
        m.OrigineCreation = OCMM_Pre_EPS;
        return FBase.Xi<TXiMetaMatiere>().Creer(m);
    }

    uint32_t FBaseAvant = 0, FLettres = 0, FFrancais = 0, FServiceFrancais = 0;
    TServiceRelationPeriodeNotationService* FRelationsService = nullptr;
    std::map<std::string, uint32_t> FP;
};

} // namespace vsm::essai
