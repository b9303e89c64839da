// The stored form of the parent-teacher meetings: the layouts of timetable
// files and their widths, and the subject the oldest ones kept in a meeting,
// turned into a meeting-subject relation once the base is read.

#include "model/stored/NetTableAmb_Rencontre.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_PeriodeCalendrier.h"
#include "model/tables/TableAmb_RelationRencontreMatiere.h"
#include "model/tables/TableAmb_Rencontre.h"
#include "model/tables/TableAmb_SessionRencontre.h"
#include "tests/model/stored/BaseNetEssai.h"
#include "tests/model/stored/TailleNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetRencontres : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    uint32_t Matiere(const QString& ALibelle) {
        TypeMatiere m;
        FBase.Xi<TXiMatiere>().InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Code = ALibelle.left(4);
        return FBase.Xi<TXiMatiere>().Creer(m);
    }
    // A meeting as an oldest timetable file holds it, read into the table.
    uint32_t LireRencontre(uint32_t AIdentMatiere, bool AModifiee) {
        auto* net = Net<TNetRencontreTEVAvantAmberon>(u"RENCONTRE");
        if (!net) {
            ADD_FAILURE() << "no layout before 20";
            return 0;
        }
        // A session lies in a calendar period.
        auto& periodes = FBase.Xi<TXiPeriodeCalendrier>();
        if (periodes.NumeroAnneeComplete() == 0) {
            TypePeriodeCalendrier p;
            periodes.InitialiserArticle(p);
            p.Libelle = QStringLiteral("Année complète");
            periodes.SetNumeroAnneeComplete(periodes.Creer(p));
        }
        if (FProfesseur == 0)
            FProfesseur = FArticles.Professeur(QStringLiteral("Dupont"));
        if (FSession == 0) {
            TypeSessionRencontre session;
            FBase.Xi<TXiSessionRencontre>().InitialiserArticle(session);
            session.NumeroPeriodeCalendrier = periodes.NumeroAnneeComplete();
            session.Libelle = QStringLiteral("Réunion");
            FSession = FBase.Xi<TXiSessionRencontre>().Creer(session);
        }
        TypeNetRencontreTEVAvantAmberon s;
        s.Ident = 500 + ++FRencontres;
        s.IdentSessionRencontre = Ident<TXiSessionRencontre>(FSession);
        s.IdentEleve = Ident<TXiEleve>(FArticles.Eleve(QStringLiteral("Eleve%1").arg(FRencontres)));
        s.IdentProfesseur = Ident<TXiProfesseur>(FProfesseur);
        s.IdentMatiere = AIdentMatiere;
        s.MatiereModifieeParUtilisateur = AModifiee;
        TypeRencontre d;
        FBase.Xi<TXiRencontre>().InitialiserArticle(d);
        IPtr<IErreur> e;
        net->ConvertirNetEnType(s, d, e, GenreConversionCreation);
        EXPECT_FALSE(e);
        // Read articles keep the ident they were stored under.
        return FBase.Xi<TXiRencontre>().AjouterArticle(&d);
    }
    uint32_t FSession = 0;
    uint32_t FProfesseur = 0;
    int FRencontres = 0;
};

TEST_F(NetRencontres, EachFileGetsTheLayoutOfItsKindAndVersion) {
    VerifierDispositions({{POV_TEV, {19, 0, 0, 0}, u"RENCONTRE", "TNetRencontreTEVAvantAmberon"},
                          {POV_TEV, {21}, u"RENCONTRE", "TNetRencontreTEVAvant2200"},
                          {POV_AMBERON, {21, 0, 0, 0}, u"RENCONTRE", "TNetRencontreTEVAvant2200"},
                          {POV_KORVANE, {19}, u"RENCONTRE", ""},
                          {POV_KORVANE, {22}, u"RENCONTRE", "TNetRencontre"}});
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RENCONTRE"), TypeNetRencontreTEVAvantAmberon()), 50);
    Instancier(POV_TEV, V({21}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RENCONTRE"), TypeNetRencontreTEVAvant2200()), 45);
    Instancier(POV_TEV, V({22}));
    EXPECT_EQ(essai::TailleEnregistrementNet(*Net(u"RENCONTRE"), TypeNetRencontre()), 41);
}

TEST_F(NetRencontres, TheSubjectOfAnOldestMeetingBecomesARelation) {
    Convertisseurs();
    Instancier(POV_TEV, V({19, 0, 0, 0}));
    ASSERT_TRUE(Convertisseurs().ContainsKey(QString::fromUtf16(NomConvertisseurRencontreMatiere)));
    const uint32_t anglais = Matiere(QStringLiteral("ANGLAIS"));
    const uint32_t histoire = Matiere(QStringLiteral("HISTOIRE"));
    const uint32_t r1 = LireRencontre(Ident<TXiMatiere>(anglais), false);
    const uint32_t r2 = LireRencontre(Ident<TXiMatiere>(histoire), true);
    LireRencontre(999, true); // no such subject: no relation, no error
    auto& relations = FBase.Xi<TXiRelationRencontreMatiere>();
    EXPECT_EQ(relations.NombreArticles(), 0u);

    IPtr<IErreur> e = Convertisseurs().TraiterPostLecture();
    EXPECT_FALSE(e) << Messages(e).join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(relations.NombreArticles(), 2u);
    struct Attendu {
        uint32_t Rencontre, Matiere, MatiereUtilisateur;
    };
    for (const Attendu& a : {Attendu{r1, anglais, 0}, Attendu{r2, histoire, histoire}}) {
        bool trouve = false;
        for (uint32_t numero : relations.EnumererNumeros()) {
            TypeRelationRencontreMatiere r;
            relations.LireArticle(numero, r);
            if (r.NumeroRencontre != a.Rencontre)
                continue;
            trouve = true;
            EXPECT_EQ(r.NumeroMatiere, a.Matiere);
            EXPECT_EQ(r.NumeroMatiereUtilisateur, a.MatiereUtilisateur);
        }
        EXPECT_TRUE(trouve) << a.Rencontre;
    }
}

} // namespace
} // namespace vsm
