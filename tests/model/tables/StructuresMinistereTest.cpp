// The ministry's structure tables: keys unique per establishment, the
// references whose table depends on a kind, unique links, and the lookups
// between ministry subjects, services, divisions and groups and the school's
// own subjects, courses and teachers.

#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_DivisionGEP.h"
#include "model/tables/TableAmb_EtablissementBase.h"
#include "model/tables/TableAmb_GroupeGEP.h"
#include "model/tables/TableAmb_MEFGEP.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_MatiereGEP.h"
#include "model/tables/TableAmb_ModaliteGEP.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_ProfesseurGEP.h"
#include "model/tables/TableAmb_RelationGroupeDivisionGEP.h"
#include "model/tables/TableAmb_RelationMatiereMatiereGEP.h"
#include "model/tables/TableAmb_ServiceGEP.h"
#include "model/tables/decl/TablesAmb.h"

#include "store/xi/ExceptionsXi.h"
#include "tests/model/tables/BaseDeclaree.h"
#include "tests/model/tables/Vecteurs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vsm {
namespace {

using essai::Vecteur;
using V = std::vector<uint32_t>;

// As the school base associates them: a division or a group, by kind.
void DeclarerGenres(essai::TBaseDeclaree& ABase, TAssocParGenreValeurEtTable& AAssoc) {
    AAssoc.Declarer(&TypeInfoTypeGenreGroupeServiceGEP, {ABase.Table("DivisionGEP"), ABase.Table("GroupeGEP")});
    AAssoc.Declarer(&TypeInfoTypeGenreRelationRessourceGEP, {ABase.Table("DivisionGEP"), ABase.Table("GroupeGEP")});
}

class StructuresMinistere : public testing::Test {
protected:
    StructuresMinistere() : FBase(TablesAmb(), {}, DeclarerGenres) {
        FPrincipal = Etablissement(Et_Principal);
        FAnnexe = Etablissement(Et_Secondaire);
        FModalite = Ajouter<TypeModaliteGEP>("ModaliteGEP", [](TypeModaliteGEP& m) { m.Code = QStringLiteral("S"); });
        FModalite2 = Ajouter<TypeModaliteGEP>("ModaliteGEP", [](TypeModaliteGEP& m) { m.Code = QStringLiteral("O"); });
        FDiscipline =
            Ajouter<TypeDisciplineGEP>("DisciplineGEP", [](TypeDisciplineGEP& d) { d.Nom = QStringLiteral("L0202"); });
        FProf =
            Ajouter<TypeProfesseurGEP>("ProfesseurGEP", [](TypeProfesseurGEP& p) { p.Nom = QStringLiteral("Martin"); });
        // Division 1 and group 1 share their number: the kind tells which one is meant.
        FDivision = Ajouter<TypeDivisionGEP>("DivisionGEP", [](TypeDivisionGEP& d) { d.Nom = QStringLiteral("3A"); });
        FDivision2 = Ajouter<TypeDivisionGEP>("DivisionGEP", [](TypeDivisionGEP& d) { d.Nom = QStringLiteral("3B"); });
        FDivision3 = Ajouter<TypeDivisionGEP>("DivisionGEP", [](TypeDivisionGEP& d) { d.Nom = QStringLiteral("3C"); });
        FGroupe = Ajouter<TypeGroupeGEP>("GroupeGEP", [](TypeGroupeGEP& g) { g.Nom = QStringLiteral("LATIN"); });
        FFrancais = MatiereGEP("030201", "FRANCAIS");
        FMaths = MatiereGEP("061300", "MATHEMATIQUES");
    }

    template <class X>
    X& T(const char* ANom) {
        return FBase.Xi<X>(ANom);
    }
    TXiMatiereGEP& Matieres() { return T<TXiMatiereGEP>("MatiereGEP"); }
    TXiServiceGEP& Services() { return T<TXiServiceGEP>("ServiceGEP"); }
    TXiRelationGroupeDivisionGEP& GroupesDivisions() {
        return T<TXiRelationGroupeDivisionGEP>("RelationGroupeDivisionGEP");
    }
    TXiRelationMatiereMatiereGEP& MatieresMatieres() {
        return T<TXiRelationMatiereMatiereGEP>("RelationMatiereMatiereGEP");
    }

    // Articles of the other tables, as they stand in their tables.
    template <class R>
    uint32_t Ajouter(const char* ATable, const std::function<void(R&)>& AReglage = {}) {
        R r;
        r.Ident = ++FIdents;
        if (AReglage)
            AReglage(r);
        return FBase.Table(ATable)->AjouterArticle(&r);
    }
    uint32_t Etablissement(TypeRangEtablissement ARang) {
        return Ajouter<TypeEtablissementBase>("EtablissementBase",
                                              [ARang](TypeEtablissementBase& e) { e.Rang = ARang; });
    }

    // The tables under test, through their checked creation.
    template <class X, class R>
    uint32_t Creer(const char* ATable, const std::function<void(R&)>& AReglage) {
        X& t = T<X>(ATable);
        R r;
        t.InitialiserArticle(r);
        AReglage(r);
        return t.Creer(r);
    }
    uint32_t MatiereGEP(const char* ACode, const char* AMatricule, uint32_t AEtablissement = 0) {
        return Creer<TXiMatiereGEP, TypeMatiereGEP>("MatiereGEP", [&](TypeMatiereGEP& m) {
            m.Code = QString::fromUtf8(ACode);
            m.Matricule = QString::fromUtf8(AMatricule);
            if (AEtablissement)
                m.NumeroEtablissementBase = AEtablissement;
        });
    }
    uint32_t Service(TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe, uint32_t AMatiere,
                     const std::function<void(TypeServiceGEP&)>& AReglage = {}) {
        return Creer<TXiServiceGEP, TypeServiceGEP>("ServiceGEP", [&](TypeServiceGEP& s) {
            s.GenreGroupe = AGenre;
            s.NumeroGroupe = AGroupe;
            s.NumeroMatiere = AMatiere;
            s.NumeroModalite = FModalite;
            s.NumeroEtablissement = FPrincipal;
            s.Matricule = QString::number(++FMatricules);
            if (AReglage)
                AReglage(s);
        });
    }
    uint32_t GroupeDivision(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
        return Creer<TXiRelationGroupeDivisionGEP, TypeRelationGroupeDivisionGEP>(
            "RelationGroupeDivisionGEP", [&](TypeRelationGroupeDivisionGEP& r) {
                r.GenreRelationRessourceGEP = AGenre;
                r.NumeroGroupe = AGroupe;
                r.NumeroDivision = ADivision;
            });
    }
    uint32_t MatiereMatiere(uint32_t AMatiere, uint32_t AMatiereGEP) {
        return Creer<TXiRelationMatiereMatiereGEP, TypeRelationMatiereMatiereGEP>(
            "RelationMatiereMatiereGEP", [&](TypeRelationMatiereMatiereGEP& r) {
                r.NumeroMatiere = AMatiere;
                r.NumeroMatiereGEP = AMatiereGEP;
            });
    }

    essai::TBaseDeclaree FBase;
    uint32_t FIdents = 1000, FMatricules = 0;
    uint32_t FPrincipal = 0, FAnnexe = 0, FModalite = 0, FModalite2 = 0, FDiscipline = 0, FProf = 0;
    uint32_t FDivision = 0, FDivision2 = 0, FDivision3 = 0, FGroupe = 0, FFrancais = 0, FMaths = 0;
};

TEST_F(StructuresMinistere, MatieresUniquesParEtablissement) {
    TypeMatiereGEP m;
    Matieres().InitialiserArticle(m);
    EXPECT_EQ(m.NumeroEtablissementBase, FPrincipal);
    EXPECT_EQ(Matieres().GetNumeroEtablissementBase(FFrancais), FPrincipal);

    struct Cas {
        const char* Code;
        const char* Matricule;
        uint32_t Etablissement;
        bool Accepte;
    };
    const Cas cas[] = {
        {"030201", "NOUVEAU", 0, false},       // code taken
        {"NOUVEAU", "FRANCAIS", 0, false},     // registration number taken
        {"030201", "FRANCAIS", FAnnexe, true}, // another establishment
        {"020700", "HISTOIRE", 0, true},
    };
    for (const Cas& c : cas) {
        if (c.Accepte)
            EXPECT_NE(MatiereGEP(c.Code, c.Matricule, c.Etablissement), 0u) << c.Code << c.Matricule;
        else
            EXPECT_THROW(MatiereGEP(c.Code, c.Matricule, c.Etablissement), EExceptionCreationImpossible)
                << c.Code << c.Matricule;
    }
    EXPECT_EQ(Matieres().NombreArticles(), 4u);
    EXPECT_EQ(Matieres().GetNumeroParCode(FPrincipal, QStringLiteral("030201")), FFrancais);
    EXPECT_EQ(Matieres().GetNumeroParMatricule(FPrincipal, QStringLiteral("MATHEMATIQUES")), FMaths);
    EXPECT_EQ(Matieres().GetNumeroParCode(FAnnexe, QStringLiteral("061300")), 0u);
    const uint32_t francaisAnnexe = Matieres().GetNumeroParCode(FAnnexe, QStringLiteral("030201"));
    EXPECT_NE(francaisAnnexe, 0u);
    EXPECT_NE(francaisAnnexe, FFrancais);
    EXPECT_EQ(Matieres().GetNumeroParCode(FPrincipal, QString()), 0u);
    EXPECT_THROW(MatiereGEP("X", "Y", 99), EExceptionReferencementInvalide);
}

TEST_F(StructuresMinistere, ServicesDeDivisionOuDeGroupe) {
    // The kind decides the table NumeroGroupe must name.
    struct Cas {
        const char* Nom;
        TypeGenreGroupeServiceGEP Genre;
        uint32_t Groupe;
        bool Accepte;
    };
    const Cas cas[] = {
        {"division", EstUneDivisionGEP, FDivision3, true},
        {"group", EstUnGroupeGEP, FGroupe, true},
        {"division number only divisions have", EstUnGroupeGEP, FDivision3, false},
        {"no division", EstUneDivisionGEP, 0, false},
    };
    for (const Cas& c : cas) {
        if (c.Accepte)
            EXPECT_NE(Service(c.Genre, c.Groupe, FFrancais), 0u) << c.Nom;
        else
            EXPECT_THROW(Service(c.Genre, c.Groupe, FFrancais), EExceptionReferencementInvalide) << c.Nom;
    }
    EXPECT_THROW(Service(EstUnGroupeGEP, FGroupe, FMaths, [](TypeServiceGEP& s) { s.NumeroModalite = 0; }),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Service(EstUnGroupeGEP, FGroupe, FMaths, [](TypeServiceGEP& s) { s.NumeroEtablissement = 0; }),
                 EExceptionReferencementInvalide);
    ASSERT_EQ(FDivision, FGroupe);
}

TEST_F(StructuresMinistere, ServicesUniques) {
    const uint32_t s = Service(EstUneDivisionGEP, FDivision, FFrancais, [&](TypeServiceGEP& x) {
        x.NumeroProfesseur = FProf;
        x.Matricule = QStringLiteral("S1");
    });
    auto pareil = [&](TypeServiceGEP& x) { x.NumeroProfesseur = FProf; };
    struct Cas {
        const char* Nom;
        std::function<void(TypeServiceGEP&)> Reglage;
        TypeGenreGroupeServiceGEP Genre;
        bool Accepte;
    };
    const Cas cas[] = {
        {"same key", pareil, EstUneDivisionGEP, false},
        {"same registration number", [](TypeServiceGEP& x) { x.Matricule = QStringLiteral("S1"); }, EstUneDivisionGEP,
         false},
        {"same registration number elsewhere",
         [&](TypeServiceGEP& x) {
             x.Matricule = QStringLiteral("S1");
             x.NumeroEtablissement = FAnnexe;
         },
         EstUneDivisionGEP, true},
        {"the group of the same number", pareil, EstUnGroupeGEP, true},
        {"another modality",
         [&](TypeServiceGEP& x) {
             x.NumeroProfesseur = FProf;
             x.NumeroModalite = FModalite2;
         },
         EstUneDivisionGEP, true},
        {"another election mode",
         [&](TypeServiceGEP& x) {
             x.NumeroProfesseur = FProf;
             x.ModaliteDElection = TypeModaliteDElection::Facultative;
         },
         EstUneDivisionGEP, true},
        {"no teacher", {}, EstUneDivisionGEP, true},
    };
    for (const Cas& c : cas) {
        if (c.Accepte)
            EXPECT_NE(Service(c.Genre, FDivision, FFrancais, c.Reglage), 0u) << c.Nom;
        else
            EXPECT_THROW(Service(c.Genre, FDivision, FFrancais, c.Reglage), EExceptionCreationImpossible) << c.Nom;
    }
    // Rewriting a service with its own key is accepted.
    TypeServiceGEP r;
    Services().LireArticle(s, r);
    r.DureeEnseignee = 3;
    Services().Modifier(s, r);
    EXPECT_EQ(Services().Contenu(s)->DureeEnseignee, 3u);
}

TEST_F(StructuresMinistere, RecherchesDesServices) {
    EXPECT_EQ(Services().GetDisciplineDeMatiere(FMaths), 0u); // no service
    const uint32_t groupe = Service(EstUnGroupeGEP, FGroupe, FFrancais);
    const uint32_t division =
        Service(EstUneDivisionGEP, FDivision, FFrancais, [&](TypeServiceGEP& s) { s.NumeroDiscipline = FDiscipline; });
    const uint32_t division2 = Service(EstUneDivisionGEP, FDivision2, FMaths, [&](TypeServiceGEP& s) {
        s.NumeroProfesseur = FProf;
        s.NumeroModalite = FModalite2;
    });
    const uint32_t divisionBis = Service(EstUneDivisionGEP, FDivision, FMaths, [&](TypeServiceGEP& s) {
        s.NumeroProfesseur = FProf;
        s.NumeroDiscipline = FDiscipline;
    });

    EXPECT_EQ(Vecteur(Services().GetServicesDeGroupe(FGroupe)), (V{groupe}));
    EXPECT_EQ(Vecteur(Services().GetServicesDeDivision(FDivision)), (V{division, divisionBis}));
    EXPECT_TRUE(Services().GetServicesDeDivision(FDivision3).empty());
    // The first service of the subject by division or group: the division comes first.
    EXPECT_EQ(Services().GetDisciplineDeMatiere(FFrancais), FDiscipline);
    // By modality first: FModalite was created before FModalite2.
    EXPECT_EQ(Vecteur(Services().GetNumerosParMatiere(FMaths)), (V{divisionBis, division2}));
    EXPECT_EQ(Vecteur(Services().GetNumerosParProfesseur(FProf)), (V{division2, divisionBis}));
    EXPECT_EQ(Vecteur(Services().GetNumerosParDiscipline(FDiscipline)), (V{division, divisionBis}));
    EXPECT_EQ(Vecteur(Services().GetNumerosParModalite(FModalite2)), (V{division2}));

    TypeServiceGEP s;
    Services().LireArticle(groupe, s);
    EXPECT_TRUE(TXiServiceGEP::EstServiceDeGroupe(s));
    TXiServiceGEP::SetGenreGroupe(s, EstUneDivisionGEP);
    EXPECT_FALSE(TXiServiceGEP::EstServiceDeGroupe(s));
}

TEST_F(StructuresMinistere, GroupesEtDivisions) {
    EXPECT_EQ(GroupesDivisions().GetPartieDeDivision(FDivision), 0u);
    // 3B and 3C compose the group; 3C is a part of 3A and of 3B.
    const uint32_t compose2 = GroupeDivision(tgr_GroupeComposante, FGroupe, FDivision3);
    const uint32_t compose1 = GroupeDivision(tgr_GroupeComposante, FGroupe, FDivision2);
    const uint32_t partie1 = GroupeDivision(tgr_ClassePartie, FDivision3, FDivision);
    const uint32_t partie2 = GroupeDivision(tgr_ClassePartie, FDivision3, FDivision2);

    EXPECT_THROW(GroupeDivision(tgr_GroupeComposante, FGroupe, FDivision2), EExceptionCreationImpossible);
    EXPECT_THROW(GroupeDivision(tgr_ClassePartie, 99, FDivision), EExceptionReferencementInvalide);
    EXPECT_THROW(GroupeDivision(tgr_GroupeComposante, FGroupe, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(Vecteur(GroupesDivisions().GetDivisionsDeGroupe(FGroupe)), (V{FDivision2, FDivision3}));
    EXPECT_EQ(Vecteur(GroupesDivisions().GetNumerosParGroupeComposante(FGroupe)), (V{compose1, compose2}));
    // 3C as a part of other divisions.
    EXPECT_EQ(Vecteur(GroupesDivisions().GetNumerosParGenreEtGroupe(FDivision3, tgr_ClassePartie)),
              (V{partie1, partie2}));
    EXPECT_EQ(Vecteur(GroupesDivisions().GetDivisionsDontEstPartie(FDivision3)), (V{FDivision, FDivision2}));
    // Group 1 composes divisions; division 1 is a part of none.
    EXPECT_TRUE(GroupesDivisions().GetDivisionsDontEstPartie(FGroupe).empty());
    EXPECT_EQ(GroupesDivisions().GetPartieDeDivision(FDivision2), FDivision3);
    EXPECT_EQ(GroupesDivisions().GetPartieDeDivision(FDivision3), 0u);
    EXPECT_EQ(Vecteur(GroupesDivisions().GetNumerosParDivision(FDivision2)), (V{compose1, partie2}));
}

TEST_F(StructuresMinistere, MatieresDeLEcoleEtDuMinistere) {
    const uint32_t francais = Ajouter<TypeMatiere>("Matiere", [](TypeMatiere& m) { m.Libelle = QStringLiteral("FR"); });
    const uint32_t maths = Ajouter<TypeMatiere>("Matiere", [](TypeMatiere& m) { m.Libelle = QStringLiteral("MA"); });
    const uint32_t francaisAnnexe = MatiereGEP("030201", "FRANCAIS", FAnnexe);

    const uint32_t sans = MatiereMatiere(francais, 0);
    const uint32_t annexe = MatiereMatiere(francais, francaisAnnexe);
    const uint32_t principal = MatiereMatiere(francais, FFrancais);
    MatiereMatiere(maths, FMaths);
    struct Cas {
        const char* Nom;
        uint32_t Matiere, MatiereGEP;
    };
    const Cas doublons[] = {
        {"the same pair", francais, FFrancais},
        {"a second link without ministry subject", francais, 0},
    };
    for (const Cas& c : doublons)
        EXPECT_THROW(MatiereMatiere(c.Matiere, c.MatiereGEP), EExceptionCreationImpossible) << c.Nom;
    EXPECT_THROW(MatiereMatiere(0, FMaths), EExceptionReferencementInvalide);
    // One ministry subject may stand behind two school subjects.
    const uint32_t mathsFrancais = MatiereMatiere(maths, FFrancais);

    EXPECT_EQ(Vecteur(MatieresMatieres().GetNumerosParMatiere(francais)), (V{sans, principal, annexe}));
    EXPECT_EQ(Vecteur(MatieresMatieres().GetNumerosParMatiereGEP(FFrancais)), (V{principal, mathsFrancais}));
    EXPECT_EQ(Vecteur(MatieresMatieres().GetMatieresGEPDeMatiere(francais)), (V{0, FFrancais, francaisAnnexe}));
    // The link without ministry subject is passed over.
    EXPECT_EQ(MatieresMatieres().GetMatiereGEPDeMatiereEtEtablissement(francais, FAnnexe), francaisAnnexe);
    EXPECT_EQ(MatieresMatieres().GetMatiereGEPDeMatiereEtEtablissement(francais, FPrincipal), FFrancais);
    EXPECT_EQ(MatieresMatieres().GetMatiereGEPDeMatiereEtEtablissement(maths, FAnnexe), 0u);
}

TEST_F(StructuresMinistere, AutresLiens) {
    const uint32_t cours1 = Ajouter<TypeCours>("Cours"), cours2 = Ajouter<TypeCours>("Cours");
    const uint32_t prof = Ajouter<TypeProfesseur>("Professeur", [](TypeProfesseur& p) { p.Nom = QStringLiteral("P"); });
    const uint32_t mef = Ajouter<TypeMEFGEP>("MEFGEP", [](TypeMEFGEP& m) { m.Code = QStringLiteral("1031"); });
    const uint32_t mef2 = Ajouter<TypeMEFGEP>("MEFGEP", [](TypeMEFGEP& m) { m.Code = QStringLiteral("1032"); });
    const uint32_t service = Service(EstUneDivisionGEP, FDivision, FFrancais);

    auto& coursServices = T<TXiRelationCoursServiceGEP>("RelationCoursServiceGEP");
    auto lienCours = [&](uint32_t ACours) {
        return Creer<TXiRelationCoursServiceGEP, TypeRelationCoursServiceGEP>("RelationCoursServiceGEP",
                                                                              [&](TypeRelationCoursServiceGEP& r) {
                                                                                  r.NumeroCoursTev = ACours;
                                                                                  r.NumeroServiceGEP = service;
                                                                              });
    };
    auto& divisionsMEF = T<TXiRelationDivisionMEFGEP>("RelationDivisionMEFGEP");
    auto lienMEF = [&](uint32_t ADivision, uint32_t AMEF) {
        return Creer<TXiRelationDivisionMEFGEP, TypeRelationDivisionMEFGEP>("RelationDivisionMEFGEP",
                                                                            [&](TypeRelationDivisionMEFGEP& r) {
                                                                                r.NumeroDivision = ADivision;
                                                                                r.NumeroMEF = AMEF;
                                                                            });
    };
    auto& matieresMEF = T<TXiRelationMatiereMEFGEP>("RelationMatiereMEFGEP");
    auto horaire = [&](uint32_t AMatiere, uint32_t AMEF, TypeModaliteDElection AModalite) {
        return Creer<TXiRelationMatiereMEFGEP, TypeRelationMatiereMEFGEP>("RelationMatiereMEFGEP",
                                                                          [&](TypeRelationMatiereMEFGEP& r) {
                                                                              r.NumeroMatiereGEP = AMatiere;
                                                                              r.NumeroMEFGEP = AMEF;
                                                                              r.ModaliteDElection = AModalite;
                                                                          });
    };
    auto& profs = T<TXiRelationProfesseurProfesseurGEP>("RelationProfesseurProfesseurGEP");
    auto lienProf = [&](uint32_t AProfesseurGEP) {
        return Creer<TXiRelationProfesseurProfesseurGEP, TypeRelationProfesseurProfesseurGEP>(
            "RelationProfesseurProfesseurGEP", [&](TypeRelationProfesseurProfesseurGEP& r) {
                r.NumeroProfesseur = prof;
                r.NumeroProfesseurGEP = AProfesseurGEP;
            });
    };

    const uint32_t c2 = lienCours(cours2), c1 = lienCours(cours1);
    const uint32_t d2 = lienMEF(FDivision, mef2), d1 = lienMEF(FDivision, mef), d3 = lienMEF(FDivision2, mef);
    const uint32_t hOption = horaire(FFrancais, mef, TypeModaliteDElection::Facultative);
    const uint32_t hMaths = horaire(FMaths, mef, TypeModaliteDElection::Obligatoire);
    const uint32_t hFrancais = horaire(FFrancais, mef, TypeModaliteDElection::Obligatoire);
    const uint32_t pSans = lienProf(0), pAvec = lienProf(FProf);

    struct Cas {
        const char* Nom;
        std::function<void()> Creer;
    };
    const Cas doublons[] = {
        {"course and service", [&] { lienCours(cours1); }},
        {"division and formation", [&] { lienMEF(FDivision, mef); }},
        {"subject, formation and election mode", [&] { horaire(FFrancais, mef, TypeModaliteDElection::Facultative); }},
        {"teacher and ministry teacher", [&] { lienProf(FProf); }},
    };
    for (const Cas& c : doublons)
        EXPECT_THROW(c.Creer(), EExceptionCreationImpossible) << c.Nom;
    EXPECT_THROW(lienCours(0), EExceptionReferencementInvalide);
    EXPECT_THROW(lienMEF(FDivision, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(Vecteur(coursServices.GetNumerosParServiceGEP(service)), (V{c1, c2}));
    EXPECT_EQ(Vecteur(coursServices.GetNumerosParCoursTev(cours2)), (V{c2}));
    EXPECT_EQ(Vecteur(divisionsMEF.GetNumerosParDivision(FDivision)), (V{d1, d2}));
    EXPECT_EQ(Vecteur(divisionsMEF.GetNumerosParMEF(mef)), (V{d1, d3}));
    EXPECT_EQ(Vecteur(matieresMEF.GetNumerosParMatiereGEP(FFrancais)), (V{hFrancais, hOption}));
    EXPECT_EQ(Vecteur(matieresMEF.GetNumerosParMEFGEP(mef)), (V{hOption, hMaths, hFrancais}));
    EXPECT_EQ(Vecteur(profs.GetNumerosParProfesseur(prof)), (V{pSans, pAvec}));
    EXPECT_EQ(Vecteur(profs.GetNumerosParProfesseurGEP(FProf)), (V{pAvec}));
}

} // namespace
} // namespace vsm
