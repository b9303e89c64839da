// The relation services of teachers and staff members on a school base with
// real transactions.

#include "core/meta/Resultat.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_AlignementMatierePrevisionnel.h"
#include "model/tables/TableAmb_AlignementPrevisionnel.h"
#include "model/tables/TableAmb_ProfesseurGEP.h"
#include "model/tables/TableAmb_ProfesseurPrevisionnel.h"
#include "model/tables/TableAmb_RelationPersonnelRessource.h"
#include "model/tables/TableAmb_RelationProfMatiere.h"
#include "model/tables/TableAmb_RelationProfNiveau.h"
#include "model/tables/TableAmb_RelationProfesseurEtablissementVS.h"
#include "model/tables/TableAmb_RelationRemplacantMatiere.h"
#include "services/staff/ImplServiceAmb_RelationPersonnelRessource.h"
#include "services/staff/ImplServiceAmb_RelationProfMatiere.h"
#include "services/staff/ImplServiceAmb_RelationProfMetaMatiere.h"
#include "services/staff/ImplServiceAmb_RelationProfNiveau.h"
#include "services/staff/ImplServiceAmb_RelationProfesseurEtablissementVS.h"
#include "services/staff/ImplServiceAmb_RelationProfesseurProfesseurGEP.h"
#include "services/staff/ImplServiceAmb_Professeur.h"
#include "services/staff/ImplServiceAmb_RelationRemplacantMatiere.h"
#include "store/xi/ExceptionsXi.h"
#include "tests/services/grades/BaseServicesNotes.h"

#include <gtest/gtest.h>

#include <set>

namespace vsm {
namespace {

class ServicesRelationProfesseur : public essai::TBaseServicesNotes, public ::testing::Test {
protected:
    template <class T>
    T* Service() {
        return CreerService<T>(&FProxies, &FBase, nullptr);
    }
    uint32_t Etablissement(const char* ANom) {
        TypeEtablissement e;
        e.Nom = QString::fromUtf8(ANom);
        return FBase.Xi<TXiEtablissement>().Creer(e);
    }
    std::set<uint32_t> EtablissementsDuProf() {
        auto& t = FBase.Xi<TXiRelationProfesseurEtablissementVS>();
        TCardinalDynArray numeros;
        t.GetNumerosParNumeroProfesseur(FProf, numeros);
        std::set<uint32_t> r;
        for (const uint32_t n : numeros)
            r.insert(t.Contenu(n)->NumeroEtablissement);
        return r;
    }
    uint32_t NiveauStandard(const char* ALibelle, TypeOrigineCreationNiveau AOrigine) {
        TypeNiveau n;
        FBase.Xi<TXiNiveau>().InitialiserArticle(n);
        n.Libelle = QString::fromUtf8(ALibelle);
        n.OrigineCreation = AOrigine;
        return FBase.Xi<TXiNiveau>().Creer(n);
    }
    // A provisional service the plan proposes to FProf, of that subject and length in places.
    void ServicePrevu(uint32_t AMatiere, int32_t APlaces) {
        TypeAlignementPrevisionnel a;
        a.NumeroMatiere = AMatiere;
        const uint32_t alignement = FBase.Xi<TXiAlignementPrevisionnel>().Creer(a);
        TypeAlignementMatierePrevisionnel am;
        am.NumeroMatiere = AMatiere;
        am.NumeroAlignementPrev = alignement;
        TypeProfesseurPrevisionnel p;
        FBase.Xi<TXiProfesseurPrevisionnel>().InitialiserArticle(p);
        p.NumeroAlignementMatiere = FBase.Xi<TXiAlignementMatierePrevisionnel>().Creer(am);
        p.NumeroProfPropose = FProf;
        p.Duree = FBase.ParametresGrille().DureeNombrePlaces(APlaces);
        FBase.Xi<TXiProfesseurPrevisionnel>().Creer(p);
    }
};

TEST_F(ServicesRelationProfesseur, AStaffMembersResourcesOfOneKindBecomeTheGivenSet) {
    auto* service = Service<TServiceRelationPersonnelRessource>();
    auto& relations = FBase.Xi<TXiRelationPersonnelRessource>();
    const uint32_t personnel = FArticles.Personnel(QStringLiteral("Leroy"));
    const uint32_t troisiemeC = FArticles.Classe(QStringLiteral("3C"), FNiveau);
    uint32_t lienProf = 0;
    service->Creer(personnel, TypeGenreRessource::Professeur, FProf, lienProf);

    auto classes = [&] {
        const TCardinalDynArray n = relations.GetNumerosRessourcesDePersonnel(personnel, TypeGenreRessource::Classe);
        return std::set<uint32_t>(n.begin(), n.end());
    };
    service->AffecterLesResourcesAuPersonnel({FClasse, FAutreClasse}, TypeGenreRessource::Classe, personnel,
                                             OOT_AnnulerSiErreur);
    EXPECT_EQ(classes(), (std::set<uint32_t>{FClasse, FAutreClasse}));
    const uint32_t lienGarde = relations.GetNumeroRelation(personnel, TypeGenreRessource::Classe, FAutreClasse);

    service->AffecterLesResourcesAuPersonnel({troisiemeC, FAutreClasse, troisiemeC}, TypeGenreRessource::Classe,
                                             personnel, OOT_AnnulerSiErreur);
    EXPECT_EQ(classes(), (std::set<uint32_t>{FAutreClasse, troisiemeC}));
    // The relation kept is the same article.
    EXPECT_EQ(relations.GetNumeroRelation(personnel, TypeGenreRessource::Classe, FAutreClasse), lienGarde);

    service->AffecterLesResourcesAuPersonnel({}, TypeGenreRessource::Classe, personnel, OOT_AnnulerSiErreur);
    EXPECT_TRUE(classes().empty());
    EXPECT_TRUE(relations.ExisteArticle(lienProf));
}

TEST_F(ServicesRelationProfesseur, ATeachersEstablishments) {
    auto* service = Service<TServiceRelationProfesseurEtablissementVS>();
    const uint32_t a = Etablissement("Collège A"), b = Etablissement("Collège B");
    service->DefinirEtablissementPourProfesseur(FProf, {a, b, a});
    EXPECT_EQ(EtablissementsDuProf(), (std::set<uint32_t>{a, b}));
    service->DefinirEtablissementPourProfesseur(FProf, {b});
    EXPECT_EQ(EtablissementsDuProf(), (std::set<uint32_t>{b}));
    service->DefinirEtablissementPourProfesseur(FProf, {});
    EXPECT_TRUE(EtablissementsDuProf().empty());
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServicesRelationProfesseur, DefaultLevelsOfATeacher) {
    auto* service = Service<TServiceRelationProfNiveau>();
    auto& relations = FBase.Xi<TXiRelationProfNiveau>();
    const uint32_t sixieme = NiveauStandard("6EME", OCN_Pre_6EME);
    const uint32_t terminale = NiveauStandard("TERM", OCN_Pre_TERMINALE);
    // FNiveau is a user level: skipped.
    for (int fois = 0; fois < 2; ++fois)
        service->CreerDefautDuProfesseur(FProf);
    TCardinalDynArray numeros;
    relations.GetNumerosParNumeroProf(FProf, numeros);
    ASSERT_EQ(numeros.size(), 2u);
    for (const uint32_t niveau : {sixieme, terminale}) {
        const TypeRelationProfNiveau* r = relations.Contenu(relations.GetNumeroParProfNiveau(FProf, niveau));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Ordre, 2);
        EXPECT_FALSE(r->CreationManuelle);
    }
    EXPECT_EQ(relations.GetNumeroParProfNiveau(FProf, FNiveau), 0u);

    auto& professeurs = FBase.Xi<TXiProfesseur>();
    const uint32_t nonDesigne = FArticles.Professeur(QStringLiteral("- Non encore désigné -"));
    professeurs.SetNumeroProfesseurNonDesigne(nonDesigne);
    service->CreerDefautDuProfesseur(nonDesigne);
    relations.GetNumerosParNumeroProf(nonDesigne, numeros);
    EXPECT_EQ(numeros.size(), 0u);
    EXPECT_THROW(service->CreerDefautDuProfesseur(0), EExceptionArticleInexistant);
}

TEST_F(ServicesRelationProfesseur, MainSubjectsFromTheProvisionalPlan) {
    auto* service = Service<TServiceRelationProfMatiere>();
    auto& relations = FBase.Xi<TXiRelationProfMatiere>();
    const uint32_t physique = Matiere("Physique", FMetaMatiere), svt = Matiere("SVT", FMetaMatiere),
                   latin = Matiere("Latin", FMetaMatiere);
    uint32_t rMaths = 0, rPhysique = 0, rSvt = 0, rLatin = 0;
    service->Creer(FProf, FMatiere, false, rMaths);
    service->Creer(FProf, physique, false, rPhysique);
    service->Creer(FProf, svt, false, rSvt);
    service->Creer(FProf, latin, true, rLatin);
    service->ModifierMatierePrincipale(rSvt, true);
    // Maths 3 + 1 and physics 4 tie; SVT has less; Latin, set by hand, has none.
    ServicePrevu(FMatiere, 3);
    ServicePrevu(FMatiere, 1);
    ServicePrevu(physique, 4);
    ServicePrevu(svt, 2);
    service->InitialiserMatierePrincipale();
    EXPECT_TRUE(relations.Contenu(rMaths)->MatierePrincipale);
    EXPECT_TRUE(relations.Contenu(rPhysique)->MatierePrincipale);
    EXPECT_FALSE(relations.Contenu(rSvt)->MatierePrincipale);
    EXPECT_FALSE(relations.Contenu(rLatin)->MatierePrincipale);
    service->ModifierMatierePrincipale(rLatin, true);
    service->InitialiserMatierePrincipale();
    EXPECT_TRUE(relations.Contenu(rLatin)->MatierePrincipale);
}

TEST_F(ServicesRelationProfesseur, SubstituteSubjects) {
    auto* service = Service<TServiceRelationRemplacantMatiere>();
    Service<TServiceProfesseur>();
    auto& relations = FBase.Xi<TXiRelationRemplacantMatiere>();
    const uint32_t physique = Matiere("Physique", FMetaMatiere);
    auto remplacant = [&] { return FBase.Xi<TXiProfesseur>().Contenu(FProf)->RemplacantPotentiel; };
    ASSERT_FALSE(remplacant());
    service->AffecterToutesLesMatieresAuProfesseur(FProf);
    // Giving substitute subjects makes the teacher a potential substitute.
    EXPECT_TRUE(remplacant());
    service->AffecterToutesLesMatieresAuProfesseur(FProf);
    const TCardinalDynArray toutes = relations.GetNumerosDuRemplacant(FProf);
    EXPECT_EQ(toutes.size(), 2u);
    EXPECT_NE(relations.GetNumeroRelation(FProf, FMatiere), 0u);
    EXPECT_NE(relations.GetNumeroRelation(FProf, physique), 0u);
    EXPECT_EQ(relations.GetNumeroRelation(FProf, Matieres().GetNumeroMatiereParDefaut()), 0u);

    // A teacher without courses keeps no substitute subject.
    service->AffecterLesMatieresEnseigneesAuProfesseur(FProf);
    EXPECT_EQ(relations.GetNumerosDuRemplacant(FProf).size(), 0u);

    // A subject given twice: the second is refused and the whole call
    // cancelled, the substitute flag included.
    Service<TServiceProfesseur>()->ModifierRemplacantPotentiel(FProf, false);
    EXPECT_ANY_THROW(service->AffecterMatieresAuProfesseur({physique, physique}, FProf));
    EXPECT_EQ(relations.GetNumerosDuRemplacant(FProf).size(), 0u);
    EXPECT_FALSE(remplacant());
    IPtr<IResultat> r =
        service->AffecterMatieresAuxProfesseurs({physique}, {FProf, FProf + 100}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_NE(relations.GetNumeroRelation(FProf, physique), 0u);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServicesRelationProfesseur, GroupStatisticsCheckTheirReferencesFirst) {
    auto* service = Service<TServiceRelationProfMetaMatiere>();
    auto& relations = FBase.Xi<TXiRelationProfMetaMatiere>();
    uint32_t n = 0;
    EXPECT_THROW(service->Creer(FProf, FMetaMatiere, FNiveau + 100, n), EExceptionArticleInexistant);
    EXPECT_THROW(service->Creer(FProf, FMetaMatiere, 0, n), EExceptionArticleInexistant);
    service->Creer(FProf, FMetaMatiere, FNiveau, n);
    TypeRelationProfMetaMatiere autre = *relations.Contenu(n);
    const uint32_t ident = autre.Ident;
    autre.Ident = ident + 9;
    autre.Moyennes = 1234;
    service->Modifier(n, autre);
    EXPECT_EQ(relations.Contenu(n)->Ident, ident);
    EXPECT_EQ(relations.Contenu(n)->Moyennes, 1234u);
    EXPECT_EQ(FProprietaire.Ouvertes, 0);
}

TEST_F(ServicesRelationProfesseur, UnlinkingTheMinistryRecordKeepsThePersonsIdentifier) {
    auto* service = Service<TServiceRelationProfesseurProfesseurGEP>();
    auto& relations = FBase.Xi<TXiRelationProfesseurProfesseurGEP>();
    TypeProfesseurGEP gep;
    gep.NumeroEtablissementBase = FBase.Xi<TXiEtablissementBase>().GetNumeroEtablissementPrincipal();
    const uint32_t fiche = FBase.Xi<TXiProfesseurGEP>().Creer(gep);
    uint32_t n = 0;
    service->Creer(FProf, fiche, QStringLiteral("IND42"), n);
    service->DeferencerGEP(n);
    EXPECT_EQ(relations.Contenu(n)->NumeroProfesseurGEP, 0u);
    EXPECT_EQ(relations.Contenu(n)->NumeroIndividuGEP, QStringLiteral("IND42"));
    service->Supprimer(n);
    EXPECT_FALSE(relations.ExisteArticle(n));
    EXPECT_THROW(service->Supprimer(n), EExceptionArticleInexistant);
}

} // namespace
} // namespace vsm
