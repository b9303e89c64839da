// The refusals of the services: their messages, and their trip across a
// service boundary with class and fields.

#include "core/containers/Stockage.h"
#include "core/meta/BinaryFormatter.h"
#include "core/meta/Flux.h"
#include "model/tables/TableAmb_Eleve.h"
#include "services/people/ExceptionsServices.h"
#include "services/people/ServiceAmb_Substitut.h"
#include "services/people/Type_CauseRefusGestionGroupe.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

// Writes the exception, reads it back and raises what was read.
void AllerRetour(EExceptionSerialisable& AOrigine, const std::function<void()>& AVerifier) {
    TFluxMemoire flux;
    {
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        EcrireException(f.get(), &AOrigine);
    }
    flux.SetPosition(0);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    std::unique_ptr<EExceptionSerialisable> lue = LireException(f.get());
    ASSERT_TRUE(lue);
    EXPECT_EQ(flux.Restant(), 0);
    EXPECT_STREQ(lue->ClassName(), AOrigine.ClassName());
    try {
        lue->Raise();
        ADD_FAILURE() << "not raised";
    } catch (...) {
        AVerifier();
    }
}

class ExceptionsServices : public ::testing::Test {
protected:
    static void SetUpTestSuite() { DeclarerExceptionsServices(); }
};

TEST_F(ExceptionsServices, Messages) {
    essai::TBaseAmbEssai b;
    TXiEleve& eleves = b.FBase.Xi<TXiEleve>();
    EXPECT_EQ(EContenuArticleAvecRefInvalide(&eleves).Message(),
              QStringLiteral("Article TXiEleve spécifié avec références invalides"));
    EXPECT_EQ(EContenuArticleAvecRefInvalide(QStringLiteral("prêt")).ClasseXi(), QString());
    const EReferenceInvalide ref(&eleves, QStringLiteral("passage en argument"), 42);
    EXPECT_EQ(ref.Message(), QStringLiteral("Référence TXiEleve 42 invalide lors de : passage en argument"));
    EXPECT_EQ(EReferenceInvalide(QStringLiteral("prêt")).Numero(), 0u);
}

TEST_F(ExceptionsServices, SubstitutePlacementMessages) {
    const QString genants = QStringLiteral("Certains cours gênants ne sont pas dépositionnables\r\n");
    struct Cas {
        TypeObstaclesSuperposition Conditions;
        QString Message;
    };
    const Cas cas[] = {
        {{rasRessourceAbsente}, QStringLiteral("Certains profs sont absents")},
        {{rasGenantsSimples, rasJourFerie}, genants + QStringLiteral("Présence de jour férié")},
        {{rasGenantsClotures}, genants},
        {{rasRessourceAbsente, rasJourFerie},
         genants + QStringLiteral("Certains profs sont absents\r\nPrésence de jour férié")},
        {{}, genants},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EErreurPoseSubstitutGeneral(nullptr, {}, c.Conditions).Message(), c.Message) << c.Conditions.Bits;
}

TEST_F(ExceptionsServices, FieldsCrossTheBoundary) {
    essai::TBaseAmbEssai b;
    EReferenceInvalide ref(&b.FBase.Xi<TXiEleve>(), QStringLiteral("accès cours"), 7);
    AllerRetour(ref, [] {
        try {
            throw;
        } catch (const EReferenceInvalide& e) {
            EXPECT_EQ(e.ClasseXi(), QStringLiteral("TXiEleve"));
            EXPECT_EQ(e.Numero(), 7u);
            EXPECT_EQ(e.Message(), QStringLiteral("Référence TXiEleve 7 invalide lors de : accès cours"));
        }
    });

    TypeDomaine domaine;
    domaine.FSemaines.Octets[0] = 0x0A;
    domaine.FEmpty = 1;
    EAmenagementDomaineFerie ferie(domaine, QStringLiteral("Jours fériés"));
    AllerRetour(ferie, [&] {
        try {
            throw;
        } catch (const EAmenagementDomaineFerie& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Jours fériés"));
            EXPECT_EQ(e.DomaineConflit().FSemaines, domaine.FSemaines);
            EXPECT_EQ(e.DomaineConflit().FEmpty, 0);
        }
    });

    EContenuArticleAvecRefInvalide contenu(&b.FBase.Xi<TXiEleve>());
    AllerRetour(contenu, [] {
        try {
            throw;
        } catch (const EContenuArticleAvecRefInvalide& e) {
            EXPECT_EQ(e.ClasseXi(), QStringLiteral("TXiEleve"));
        }
    });
}

// The courses in the way travel by Ident and come back as the receiving base's numbers.
TEST_F(ExceptionsServices, CoursesInTheWayTravelByIdent) {
    essai::TBaseAmbEssai b;
    TablesBasesAmb[0] = &b.FBase;
    const uint32_t avant = DefinirBaseCourante(0);
    const uint32_t c1 = b.Cours().Creer(b.NouveauCours());
    const uint32_t c2 = b.Cours().Creer(b.NouveauCours());
    TypePlaceEtDuree place;
    place.Place = 12;
    place.Duree = 2;
    place.Periode = TypeGenrePeriode::SemaineB;
    place.Domaine.FSemaines.Octets[1] = 0x80;
    EErreurPoseSubstitutFairePlace origine(&b.FBase, {c2, c1}, place, {rasHorsGrille, rasJourFerie});
    AllerRetour(origine, [&] {
        try {
            throw;
        } catch (const EErreurPoseSubstitutFairePlace& e) {
            EXPECT_EQ(e.TableCours(), &b.Cours());
            EXPECT_EQ(e.CoursGenants(), (std::vector<uint32_t>{c2, c1}));
            EXPECT_EQ(e.ConditionsBloquantes(), (TypeObstaclesSuperposition{rasHorsGrille, rasJourFerie}));
            EXPECT_EQ(e.Emplacement(), place);
        }
    });

    // A course that is gone on the receiving side is the store's missing-article error.
    EErreurPoseSubstitutGeneral general(&b.FBase, {c1}, {rasGenantsSimples});
    TFluxMemoire flux;
    {
        IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
        EcrireException(f.get(), &general);
    }
    b.Cours().Supprimer(c1);
    flux.SetPosition(0);
    IPtr<TBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    EXPECT_THROW(LireException(f.get()), EExceptionArticleInexistant);

    DefinirBaseCourante(avant);
    TablesBasesAmb[0] = nullptr;
}

TEST(CauseRefusAjoutEleveGroupe, BitOfEachCause) {
    EXPECT_EQ(ConvertirCauseRefusAjoutEleveGroupe(craeg_EleveSansClasse), 0u);
    EXPECT_EQ(ConvertirCauseRefusAjoutEleveGroupe(craeg_ClasseEntiereEleveDansGroupe), 5u);
    EXPECT_EQ(ConvertirCauseRefusAjoutEleveGroupe(craeg_CoursSubstituts), 12u);
    EXPECT_EQ(ConvertirCauseRefusAjoutEleveGroupe(craeg_PresenceNotes), 7u);
    EXPECT_EQ(ConvertirCauseRefusAjoutEleveGroupe(craeg_Autre), 9u);
    EXPECT_EQ(ConvertirCauseRefusAjoutEleveGroupe(TypeCauseRefusAjoutEleveGroupe(40)), 12u);
}

} // namespace
} // namespace vsm
