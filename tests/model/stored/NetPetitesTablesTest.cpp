// Stored forms of small school tables: the participants of council
// unavailabilities (by kind, and the older timetable files' own kinds), the
// public holidays of older files, the replacement requests.

#include "core/options/Type_ProduitOrvandel.h"
#include "model/stored/NetTableAmb_IndisponibiliteParticipantConseil.h"
#include "model/tables/TableAmb_Eleve.h"
#include "model/tables/TableAmb_IManuel.h"
#include "model/tables/TableAmb_JourFerie.h"
#include "model/tables/TableAmb_Professeur.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "tests/model/stored/BaseNetEssai.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::V;

class NetPetitesTables : public ::testing::Test, protected essai::TBaseNetEssai {
protected:
    NetPetitesTables() {
        FEleve = FArticles.Eleve(QStringLiteral("Martin"));
        FPersonnel = FArticles.Personnel(QStringLiteral("Proviseur"));
        FProfesseur = FArticles.Professeur(QStringLiteral("Dupont"));
    }



    uint32_t FEleve = 0, FPersonnel = 0, FProfesseur = 0;
};

TEST_F(NetPetitesTables, ParticipantsOfOlderTimetableFilesBecomeTheirKinds) {
    Instancier(POV_TEV, V({19}));
    auto* net = Net<TNetIndisponibiliteParticipantConseilTEVAvantAmberon>(u"INDISPONIBILITEPARTICIPANTCONSEIL");
    ASSERT_NE(net, nullptr);
    const QString presidents = QString::fromUtf16(NomConvertisseurPresidentsConseilsTEV);
    Convertisseurs().AjouterTranslateurCardinal(presidents);
    Convertisseurs().AjouterTranslation(presidents, 70, FPersonnel);

    struct Cas {
        uint8_t Genre;
        uint32_t Ident;
        TypeParticipantConseil Attendu;
        uint32_t Numero;
    };
    const Cas cas[] = {
        {pcProfesseurTEVAvantAmberon, FBase.Xi<TXiProfesseur>().IdentDeNumero(FProfesseur), PC_Professeur, FProfesseur},
        {pcEleveTEVAvantAmberon, FBase.Xi<TXiEleve>().IdentDeNumero(FEleve), PC_Eleve, FEleve},
        {pcPresidentTEVAvantAmberon, 70, PC_Personnel, FPersonnel},
        {pcPresidentTEVAvantAmberon, 71, PC_Personnel, 0},
        {pcAutreTEVAvantAmberon, 70, PC_Personnel, 0}, // no translator of other participants
        {9, 70, PC_Professeur, 0},
    };
    for (const Cas& c : cas) {
        TypeNetIndisponibiliteParticipantConseilTEVAvantAmberon s;
        s.GenreParticipant = c.Genre;
        s.IdentParticipant = c.Ident;
        s.PlaceFin = 12;
        TypeIndisponibiliteParticipantConseil i;
        IPtr<IErreur> e;
        net->ConvertirDepuisStockage(&s, &i, e, false);
        EXPECT_EQ(i.GenreParticipant, c.Attendu) << int(c.Genre) << " " << c.Ident;
        EXPECT_EQ(i.NumeroParticipant, c.Numero) << int(c.Genre) << " " << c.Ident;
        EXPECT_EQ(i.PlaceFin, 12u);
        EXPECT_EQ(Messages(e).contains(QStringLiteral("Participant conseil inexistant")), c.Numero == 0)
            << int(c.Genre) << " " << c.Ident;
    }
}

TEST_F(NetPetitesTables, AParticipantKindBeyondTheStaffNamesNoOne) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetIndisponibiliteParticipantConseil>(u"INDISPONIBILITEPARTICIPANTCONSEIL");
    ASSERT_NE(net, nullptr);
    TypeIndisponibiliteParticipantConseil i;
    i.GenreParticipant = PC_Eleve;
    i.NumeroParticipant = FEleve;
    TypeNetIndisponibiliteParticipantConseil s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(i, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentParticipant, FBase.Xi<TXiEleve>().IdentDeNumero(FEleve));
    EXPECT_FALSE(Messages(e).contains(QStringLiteral("Participant conseil inexistant")));

    i.GenreParticipant = TypeParticipantConseil(4);
    e = nullptr;
    net->ConvertirTypeEnNet(i, s, e, 0, GenreConversionModification);
    EXPECT_EQ(s.IdentParticipant, 0u);
    EXPECT_TRUE(Messages(e).contains(QStringLiteral("Participant conseil inexistant")));
    s.GenreParticipant = TypeParticipantConseil(4);
    e = nullptr;
    net->ConvertirNetEnType(s, i, e, GenreConversionCreation);
    EXPECT_EQ(i.NumeroParticipant, 0u);
    EXPECT_TRUE(Messages(e).contains(QStringLiteral("Participant conseil inexistant")));
}

TEST_F(NetPetitesTables, PublicHolidaysOfOlderFiles) {
    Instancier(POV_KORVANE, V({19}));
    auto* kor = Net<TNetJourFerieKORAvantAmberon>(u"JOURFERIE");
    ASSERT_NE(kor, nullptr);
    TypeNetJourFerieKORAvantAmberon k;
    k.DateDebut = 45000;
    k.DateFin = 45001;
    k.Libelle = QStringLiteral("Toussaint");
    TypeJourFerie j;
    IPtr<IErreur> e;
    kor->ConvertirDepuisStockage(&k, &j, e, false);
    EXPECT_FALSE(e);
    EXPECT_EQ(j.Libelle, QStringLiteral("Toussaint"));

    Instancier(POV_TEV, V({19, 5}));
    auto* tev = Net<TNetJourFerieTEVAvantAmberon>(u"JOURFERIE");
    ASSERT_NE(tev, nullptr);
    TypeNetJourFerieTEVAvantAmberon t;
    t.DateDebut = 45100;
    TypeJourFerie defaut;
    defaut.Libelle = QStringLiteral("(férié)");
    tev->ConvertirDepuisStockage(&t, &defaut, e, false);
    EXPECT_EQ(defaut.DateDebut, 45100.0);
    EXPECT_EQ(defaut.Libelle, QStringLiteral("(férié)"));
}

TEST_F(NetPetitesTables, AReplacementRequestNeedsATeacherNotALetter) {
    Instancier(POV_AMBERON, V({20, 0, 0, 0}));
    auto* net = Net<TNetInfosDemandeRemplacement>(u"DEMANDEREMPLACEMENT");
    ASSERT_NE(net, nullptr);
    TypeInfosDemandeRemplacement d;
    d.NumeroProfesseur = FProfesseur;
    d.SemaineRemplacement = 12;
    TypeNetInfosDemandeRemplacement s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_EQ(Messages(e), QStringList{QStringLiteral("Article inexistant TXiAnnulationCours - Numero = 0")});
    d.NumeroProfesseur = 0;
    e = nullptr;
    net->ConvertirTypeEnNet(d, s, e, 0, GenreConversionModification);
    EXPECT_TRUE(Messages(e).contains(QStringLiteral("Article inexistant TXiProfesseur - Numero = 0")));
    EXPECT_EQ(s.IdentLettreEnvoyee, 0u);
    EXPECT_EQ(s.SemaineRemplacement, 12u);
}

TEST_F(NetPetitesTables, ATextbookKeepsItsTeacherThoughStoredAfterTheFlag) {
    Instancier(POV_AMBERON, V({23, 0, 0, 0}));
    auto* net = Net<TNetIManuel>(u"IMANUEL");
    ASSERT_NE(net, nullptr);
    TypeIManuel m;
    m.NumeroProfesseur = FProfesseur;
    m.Titre = QStringLiteral("Maths 4e");
    m.ExistePourEleves = true;
    m.Statut = -2;
    TypeNetIManuel s;
    IPtr<IErreur> e;
    net->ConvertirTypeEnNet(m, s, e, 0, GenreConversionModification);
    TypeIManuel lu;
    net->ConvertirNetEnType(s, lu, e, GenreConversionCreation);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.NumeroProfesseur, FProfesseur);
    EXPECT_EQ(lu.Titre, m.Titre);
    EXPECT_TRUE(lu.ExistePourEleves);
    EXPECT_EQ(lu.Statut, -2);
    Instancier(POV_AMBERON, V({22, 9}));
    EXPECT_EQ(Net<TNetIManuel>(u"IMANUEL"), nullptr);
}

} // namespace
} // namespace vsm
