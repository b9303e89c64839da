// What completes the courses: the one-parent course tree and the kinship it
// gives, the week labels of a course with their domain walks, the dates of
// change per resource checked by kind, the defaults of a precision entry, and
// the precise rights checked in the table of their holder's and target's kind.

#include "model/tables/TableAmb_AutorisationProfesseur.h"
#include "model/tables/TableAmb_CopieGroupeUtilisateur.h"
#include "model/tables/TableAmb_CopieUtilisateur.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_EtiquetteCours.h"
#include "model/tables/TableAmb_ModificationRessource.h"
#include "model/tables/TableAmb_PrecisionDroit.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_RelationCours.h"
#include "model/tables/TableAmb_RelationCoursEtiquette.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_SaisiePrecision.h"
#include "model/tables/TableAmb_Salle.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/base/BaseAmbEssai.h"
#include "tests/model/tables/ArticlesMinimaux.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
    TypeDomaine d;
    for (int32_t s : ASemaines)
        d.AjouterSemaine(s);
    return d;
}

class StructureCours : public ::testing::Test, public essai::TBaseAmbEssai {
protected:
    TXiRelationCours& Arbre() { return FBase.Xi<TXiRelationCours>(); }
    TXiRelationCoursEtiquette& Etiquettes() { return FBase.Xi<TXiRelationCoursEtiquette>(); }
    TXiModificationRessource& Modifications() { return FBase.Xi<TXiModificationRessource>(); }
    TXiSaisiePrecision& Precisions() { return FBase.Xi<TXiSaisiePrecision>(); }

    uint32_t UnCours() {
        TypeCours c = NouveauCours();
        c.Place = FPlace++;
        c.Duree = 1;
        return Cours().Creer(c);
    }
    uint32_t Lien(uint32_t APere, uint32_t AFils) {
        TypeRelationCours r;
        Arbre().InitialiserArticle(r);
        r.NumeroCoursPere = APere;
        r.NumeroCoursFils = AFils;
        return Arbre().Creer(r);
    }
    uint32_t Etiquette(const QString& ARaison) {
        auto& t = FBase.Xi<TXiEtiquetteCours>();
        TypeEtiquetteCours e;
        t.InitialiserArticle(e);
        e.Raison = ARaison;
        e.Code = ARaison;
        return t.Creer(e);
    }
    uint32_t Etiqueter(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
        TypeRelationCoursEtiquette r;
        Etiquettes().InitialiserArticle(r);
        r.NumeroCours = ACours;
        r.NumeroEtiquetteCours = AEtiquette;
        r.Semaine = ASemaine;
        return Etiquettes().Creer(r);
    }
    uint32_t Modification(TypeGenreRessourceEx AGenre, uint32_t ARessource, TypeGenreModificationRessource ASerie) {
        TypeModificationRessource m;
        Modifications().InitialiserArticle(m);
        m.GenreRessourceEx = AGenre;
        m.NumeroRessource = ARessource;
        m.GenreModification = ASerie;
        m.DatesModification[0] = 45000.5;
        return Modifications().Creer(m);
    }

    essai::TArticlesMinimaux FArticles{[this](const char* n) { return FBase.TableDeNom(n); }};
    uint32_t FPlace = 1;
};

TEST_F(StructureCours, UnCoursNAQuUnPere) {
    const uint32_t pere = UnCours();
    const uint32_t fils = UnCours();
    const uint32_t autrePere = UnCours();
    const uint32_t r = Lien(pere, fils);
    EXPECT_THROW(Lien(autrePere, fils), EExceptionCreationImpossible);
    EXPECT_THROW(Lien(pere, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Lien(0, autrePere), EExceptionReferencementInvalide);
    EXPECT_EQ(Arbre().GetNumeroRelationDuFils(fils), r);
    EXPECT_EQ(Vecteur(Arbre().GetNumerosDuFils(fils)), V{r});
    EXPECT_EQ(Arbre().GetNumeroRelationDuFils(pere), 0u);
    EXPECT_EQ(Vecteur(Arbre().GetNumerosDuFils(pere)), V{});
}

TEST_F(StructureCours, ParenteDesCours) {
    const uint32_t pere = UnCours();
    const uint32_t fils1 = UnCours();
    const uint32_t fils2 = UnCours();
    const uint32_t simple = UnCours();
    Lien(pere, fils1);
    Lien(pere, fils2);
    struct Cas {
        const char* cas;
        uint32_t cours, coursPere, nombreFils;
        TypeParenteCours parente;
    } cas[] = {
        {"pere", pere, pere, 2, TypeParenteCours::CoursPere},
        {"fils", fils1, pere, 0, TypeParenteCours::CoursFils},
        {"simple", simple, simple, 0, TypeParenteCours::CoursSimple},
        {"absent", simple + 10, simple + 10, 0, TypeParenteCours::CoursSimple},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Arbre().GetCoursPere(c.cours), c.coursPere) << c.cas;
        EXPECT_EQ(Arbre().GetNombreFils(c.cours), c.nombreFils) << c.cas;
        EXPECT_EQ(Arbre().GetParente(c.cours), c.parente) << c.cas;
    }
}

TEST_F(StructureCours, UneEtiquetteParCoursEtSemaine) {
    const uint32_t cours = UnCours();
    const uint32_t sortie = Etiquette(QStringLiteral("Sortie"));
    const uint32_t examen = Etiquette(QStringLiteral("Examen"));
    const uint32_t r = Etiqueter(cours, sortie, 5);
    EXPECT_THROW(Etiqueter(cours, examen, 5), EExceptionCreationImpossible);
    EXPECT_THROW(Etiqueter(cours, 0, 6), EExceptionReferencementInvalide);
    EXPECT_EQ(Etiquettes().GetNumeroRelation(cours, 5), r);
    EXPECT_EQ(Etiquettes().GetEtiquette(cours, 5), sortie);
    EXPECT_EQ(Etiquettes().GetEtiquette(cours, 6), 0u);
    EXPECT_EQ(Etiquettes().GetEtiquetteDeRelation(r + 1), 0u);
}

TEST_F(StructureCours, EtiquettesSurUnDomaine) {
    const uint32_t cours = UnCours();
    const uint32_t autre = UnCours();
    const uint32_t sortie = Etiquette(QStringLiteral("Sortie"));
    const uint32_t examen = Etiquette(QStringLiteral("Examen"));
    const uint32_t s9 = Etiqueter(cours, sortie, 9);
    const uint32_t e3 = Etiqueter(cours, examen, 3);
    const uint32_t s2 = Etiqueter(cours, sortie, 2);
    const uint32_t hors = Etiqueter(cours, sortie, 60);
    const uint32_t a2 = Etiqueter(autre, sortie, 2);
    EXPECT_EQ(Vecteur(Etiquettes().GetNumerosDuCours(cours)), (V{s2, e3, s9, hors}));
    EXPECT_EQ(Vecteur(Etiquettes().GetNumerosDeLEtiquette(sortie)), (V{s2, s9, hors, a2}));
    // By label number, then week; a week past 52 is in no domain.
    EXPECT_EQ(Vecteur(Etiquettes().GetNumerosDuCoursSurDomaine(cours, DomaineIntervalle(1, 52))), (V{s2, s9, e3}));
    EXPECT_EQ(Vecteur(Etiquettes().GetNumerosDuCoursSurDomaine(cours, Semaines({3, 4}))), V{e3});
    EXPECT_EQ(Vecteur(Etiquettes().GetNumerosDuCoursSurDomaine(cours, TypeDomaine())), V{});

    std::array<uint32_t, 52> vecteur;
    vecteur.fill(99);
    Etiquettes().RemplirEtiquettesParSemaine(vecteur, cours, Semaines({2, 3, 4}));
    EXPECT_EQ(vecteur[1], sortie);
    EXPECT_EQ(vecteur[2], examen);
    EXPECT_EQ(vecteur[3], 99u); // no row in week 4: left alone
    EXPECT_EQ(vecteur[8], 99u); // week 9 is outside the domain
}

TEST_F(StructureCours, EtiquetteUnique) {
    const uint32_t cours = UnCours();
    const uint32_t sortie = Etiquette(QStringLiteral("Sortie"));
    const uint32_t examen = Etiquette(QStringLiteral("Examen"));
    for (uint32_t s : {10u, 11u, 12u})
        Etiqueter(cours, sortie, s);
    Etiqueter(cours, examen, 13);
    struct Cas {
        const char* cas;
        TypeDomaine domaine;
        bool unique;
        uint32_t etiquette;
    } cas[] = {
        {"meme etiquette partout", Semaines({10, 11, 12}), true, sortie},
        {"une semaine", Semaines({13}), true, examen},
        {"une semaine sans ligne", Semaines({10, 11, 14}), false, 0},
        {"deux etiquettes", Semaines({12, 13}), false, 0},
        {"domaine vide", TypeDomaine(), false, 0},
    };
    for (const Cas& c : cas) {
        uint32_t etiquette = 12345;
        EXPECT_EQ(Etiquettes().GetEtiquetteUnique(cours, c.domaine, etiquette), c.unique) << c.cas;
        EXPECT_EQ(etiquette, c.etiquette) << c.cas;
    }
}

TEST_F(StructureCours, ModificationsParRessourceEtSerie) {
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Paul"));
    const uint32_t prof = FArticles.Professeur(QStringLiteral("Martin"));
    const uint32_t tev = Modification(EleveEx, eleve, gmrTev);
    const uint32_t actualise = Modification(EleveEx, eleve, gmrTevActualise);
    const uint32_t duProf = Modification(ProfesseurEx, prof, gmrTev);
    EXPECT_THROW(Modification(EleveEx, eleve, gmrTev), EExceptionCreationImpossible);
    EXPECT_EQ(Modifications().GetNumeroModification(EleveEx, eleve, gmrTevActualise), actualise);
    EXPECT_EQ(Modifications().GetNumeroModification(ProfesseurEx, prof, gmrTevActualise), 0u);
    EXPECT_EQ(Vecteur(Modifications().GetNumerosDeLaRessource(eleve, EleveEx)), (V{tev, actualise}));
    EXPECT_EQ(Vecteur(Modifications().GetNumerosDeLaRessource(prof, ProfesseurEx)), V{duProf});
    // The same number under another kind is another resource.
    EXPECT_EQ(Vecteur(Modifications().GetNumerosDeLaRessource(eleve, PersonnelEx)), V{});
    TypeModificationRessource lu;
    Modifications().LireArticle(tev, lu);
    EXPECT_EQ(lu.DatesModification[0], 45000.5);
    EXPECT_EQ(lu.DatesModification[51], 0.0);
}

TEST_F(StructureCours, LaRessourceEstVerifieeDansLaTableDeSonGenre) {
    const uint32_t eleve = FArticles.Eleve(QStringLiteral("Paul"));
    EXPECT_THROW(Modification(EleveEx, 0, gmrTev), EExceptionReferencementInvalide);
    EXPECT_THROW(Modification(EleveEx, eleve + 10, gmrTev), EExceptionReferencementInvalide);
    EXPECT_THROW(Modification(PersonnelEx, eleve + 10, gmrTev), EExceptionReferencementInvalide);
    Modification(EleveEx, eleve, gmrTev);
    EXPECT_THROW(FBase.Xi<TXiEleve>().Supprimer(eleve), EExceptionReferencementArticleSurSuppression);
}

TEST(GenresDeRessource, Conversions) {
    using G = TypeGenreRessource;
    struct Cas {
        TypeGenreRessourceEx ex;
        G genre;
    } versGenre[] = {{ProfesseurEx, G::Professeur},  {GroupeEx, G::Groupe},        {ClasseEx, G::Classe},
                     {PartieEx, G::PartieDivision},  {SalleEx, G::Salle},          {EleveEx, G::Professeur},
                     {ResponsableEx, G::Professeur}, {PersonnelEx, G::Professeur}, {MatiereEx, G::Professeur},
                     {InvalideEx, G::Professeur}};
    for (const Cas& c : versGenre)
        EXPECT_EQ(GenreRessourceDeGenreRessourceEx(c.ex), c.genre) << int(c.ex);
    const Cas versEx[] = {{ProfesseurEx, G::Professeur}, {GroupeEx, G::Groupe}, {ClasseEx, G::Classe},
                          {PartieEx, G::PartieDivision}, {SalleEx, G::Salle},   {InvalideEx, G(7)}};
    for (const Cas& c : versEx)
        EXPECT_EQ(GenreRessourceExDeGenreRessource(c.genre), c.ex) << int(c.genre);
}

TEST_F(StructureCours, UneSaisieDePrecisionPrendLesArticlesParDefaut) {
    TypeSaisiePrecision s;
    s.NumeroMatierePrecisee = 77;
    s.NomGroupePrecise = QStringLiteral("reste");
    Precisions().InitialiserArticle(s);
    EXPECT_EQ(s.NumeroMatierePrecisee, Matieres().GetNumeroMatiereParDefaut());
    EXPECT_EQ(s.NumeroAlternancePrecisee, FAlternanceVide);
    EXPECT_EQ(s.NumeroPonderationPrecisee, FBase.Xi<TXiPonderation>().NumeroPonderationParDefaut());
    EXPECT_NE(s.NumeroMatierePrecisee, 0u);
    EXPECT_NE(s.NumeroPonderationPrecisee, 0u);
    EXPECT_EQ(s.NumeroPartitionImposee, 0u);
    EXPECT_TRUE(s.NomGroupePrecise.isEmpty());
}

TEST_F(StructureCours, SaisiesDePrecisionDUnLien) {
    // A course-resource link as it stands in its table.
    TypeRelationCoursRessource l;
    l.Ident = 500;
    const uint32_t lien = FBase.Xi<TXiRelationCoursRessource>().AjouterArticle(&l);
    auto saisie = [this](uint32_t ALien, int32_t AIndice) {
        TypeSaisiePrecision s;
        Precisions().InitialiserArticle(s);
        s.NumeroRelationCoursRessource = ALien;
        s.IndiceGroupePrecision = AIndice;
        return Precisions().Creer(s);
    };
    const uint32_t g2 = saisie(lien, 2);
    const uint32_t g1 = saisie(lien, 1);
    EXPECT_THROW(saisie(lien, 2), EExceptionCreationImpossible);
    EXPECT_THROW(saisie(0, 3), EExceptionReferencementInvalide);
    EXPECT_EQ(Vecteur(Precisions().GetNumerosDeLaRelation(lien)), (V{g1, g2}));
    EXPECT_EQ(Vecteur(Precisions().GetNumerosParMatiere(Matieres().GetNumeroMatiereParDefaut())), (V{g2, g1}));
    EXPECT_EQ(Vecteur(Precisions().GetNumerosParAlternance(FAlternanceVide)), (V{g2, g1}));
    EXPECT_EQ(Vecteur(Precisions().GetNumerosParPartition(0)), (V{g2, g1}));
    TypeSaisiePrecision s;
    Precisions().InitialiserArticle(s);
    s.NumeroRelationCoursRessource = lien;
    s.IndiceGroupePrecision = 3;
    s.NumeroPartitionImposee = 999;
    EXPECT_THROW(Precisions().Creer(s), EExceptionReferencementInvalide);
    s.NumeroPartitionImposee = 0;
    s.NumeroPonderationPrecisee = 0;
    EXPECT_THROW(Precisions().Creer(s), EExceptionReferencementInvalide);
}

// The rights, in a base whose kinds of holder and target name their tables
// as the school base is to name them.
class PrecisionsDeDroits : public ::testing::Test {
protected:
    PrecisionsDeDroits()
        : FBase(TablesAmb(), {{"TParametresContact", nullptr}},
                [](essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
                    AAssoc.Declarer(&TypeInfoTypeGenrePrecisionDroitPour,
                                    {ABase.Table("CopieGroupeUtilisateur"), ABase.Table("CopieUtilisateur"),
                                     ABase.Table("AutorisationProfesseur"), ABase.Table("Professeur")});
                    AAssoc.Declarer(&TypeInfoTypeGenrePrecisionDroitSur, {ABase.Table("Cours"), ABase.Table("Salle")});
                }) {
        FProf = Brut<TypeProfesseur>("Professeur");
        FUtilisateur = Brut<TypeCopieUtilisateur>("CopieUtilisateur");
        FCours = Brut<TypeCours>("Cours");
        FSalle = Brut<TypeSalle>("Salle");
    }
    TXiPrecisionDroit& Droits() { return FBase.Xi<TXiPrecisionDroit>("PrecisionDroit"); }

    // An article as it stands in its table, its own references aside.
    template <class T>
    uint32_t Brut(const char* ATable) {
        T a;
        a.Ident = ++FIdents;
        const uint32_t n = FBase.Table(ATable)->AjouterArticle(&a);
        EXPECT_NE(n, 0u) << ATable;
        return n;
    }
    uint32_t Droit(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour APour, uint32_t ANumeroPour,
                   TypeGenrePrecisionDroitSur ASur, uint32_t ANumeroSur) {
        TypePrecisionDroit d;
        Droits().InitialiserArticle(d);
        d.Genre = AGenre;
        d.Pour.Genre = APour;
        d.Pour.NumeroPour = ANumeroPour;
        d.Sur.Genre = ASur;
        d.Sur.NumeroSur = ANumeroSur;
        return Droits().Creer(d);
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 100;
    uint32_t FProf = 0, FUtilisateur = 0, FCours = 0, FSalle = 0;
};

TEST_F(PrecisionsDeDroits, UnDroitEstEnregistreUneFois) {
    const uint32_t d = Droit(GPD_SuppressionCours, GPDP_Professeur, FProf, GPDS_Cours, FCours);
    EXPECT_THROW(Droit(GPD_SuppressionCours, GPDP_Professeur, FProf, GPDS_Cours, FCours), EExceptionCreationImpossible);
    // Another kind of right on the same pair is another row.
    const uint32_t r = Droit(GPD_ReservationSalleHebdo, GPDP_Professeur, FProf, GPDS_Cours, FCours);
    EXPECT_NE(d, r);
}

TEST_F(PrecisionsDeDroits, DetenteurEtCibleVerifiesSelonLeurGenre) {
    struct Cas {
        const char* cas;
        TypeGenrePrecisionDroitPour pour;
        uint32_t numeroPour;
        TypeGenrePrecisionDroitSur sur;
        uint32_t numeroSur;
        bool accepte;
    } cas[] = {
        {"professeur sur cours", GPDP_Professeur, FProf, GPDS_Cours, FCours, true},
        {"utilisateur sur salle", GPDP_Utilisateur, FUtilisateur, GPDS_Salle, FSalle, true},
        {"groupe absent", GPDP_GroupeUtilisateur, FProf + 50, GPDS_Salle, FSalle, false},
        {"salle absente", GPDP_Utilisateur, FUtilisateur, GPDS_Salle, FSalle + 50, false},
        {"sans detenteur", GPDP_Professeur, 0, GPDS_Cours, FCours, false},
        {"sans cible", GPDP_Professeur, FProf, GPDS_Cours, 0, false},
    };
    for (const Cas& c : cas) {
        if (c.accepte)
            EXPECT_NE(Droit(GPD_ReservationSalleHebdo, c.pour, c.numeroPour, c.sur, c.numeroSur), 0u) << c.cas;
        else
            EXPECT_THROW(Droit(GPD_ReservationSalleHebdo, c.pour, c.numeroPour, c.sur, c.numeroSur),
                         EExceptionReferencementInvalide)
                << c.cas;
    }
}

TEST_F(PrecisionsDeDroits, DroitsDUnDetenteurEtDUneCible) {
    const uint32_t profCours = Droit(GPD_SuppressionCours, GPDP_Professeur, FProf, GPDS_Cours, FCours);
    const uint32_t profSalle = Droit(GPD_ReservationSalleHebdo, GPDP_Professeur, FProf, GPDS_Salle, FSalle);
    const uint32_t userCours = Droit(GPD_SuppressionCours, GPDP_Utilisateur, FUtilisateur, GPDS_Cours, FCours);
    EXPECT_EQ(Vecteur(Droits().GetNumerosPour(FProf, GPDP_Professeur)), (V{profSalle, profCours}));
    EXPECT_EQ(Vecteur(Droits().GetNumerosPour(FUtilisateur, GPDP_Utilisateur)), V{userCours});
    EXPECT_EQ(Vecteur(Droits().GetNumerosPour(FUtilisateur + 1, GPDP_Utilisateur)), V{});
    EXPECT_EQ(Vecteur(Droits().GetNumerosSur(FSalle, GPDS_Salle)), V{profSalle});
    EXPECT_EQ(Vecteur(Droits().GetNumerosSurCours(FCours)), (V{userCours, profCours}));
}

} // namespace
} // namespace vsm
