// Establishment contact and base property settings: the dialling code of a
// mobile number, the default code, the base identifier and its publication,
// the dates that take a copy without a record, and replay.

#include "model/settings/ParametresContact.h"
#include "model/settings/ParametresPropriete.h"
#include "model/settings/Type_TelephonePortable.h"
#include "store/xi/BaseXi.h"
#include "tests/model/settings/LienPersistanceEssai.h"
#include "tests/model/settings/TemoinNotifications.h"

#include <gtest/gtest.h>

namespace vsm {
namespace {

using essai::TLienInstalle;
using essai::TTemoinNotifications;

struct Telephone {
    QString Indicatif;
    QString Numero;
};

TEST(TelephonePortable, CompleterIndicatif) {
    const QString avertissement = QStringLiteral(
        "L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (+33) sera utilisé.");
    struct Cas {
        const char* indicatif;
        const char* numero;
        const char* attendu;
        bool averti;
    };
    const Cas cas[] = {
        {"", "06 94 12 34 56", "+594", false}, {"+33", "0690123456", "+590", false}, {"", "0696", "+596", false},
        {"", "0692 00", "+262", false},        {"", "0693", "+262", false},          {"", "069", "+33", true},
        {"", "0612345678", "+33", true},       {"+32", "0612345678", "+32", false},  {"", "", "", false},
    };
    for (const Cas& c : cas) {
        QString texte;
        EXPECT_EQ(CompleterIndicatif(QString::fromUtf8(c.indicatif), QString::fromUtf8(c.numero),
                                     QStringLiteral("+33"), texte),
                  QString::fromUtf8(c.attendu))
            << c.numero;
        EXPECT_EQ(texte, c.averti ? avertissement : QString()) << c.numero;
    }
    // The record form keeps the number and completes the code.
    const Telephone t = CompleterIndicatif(Telephone{QString(), QStringLiteral("0612")}, QStringLiteral("+33"), false);
    EXPECT_EQ(t.Indicatif, QStringLiteral("+33"));
    EXPECT_EQ(t.Numero, QStringLiteral("0612"));
}

TEST(ParametresContact, IndicatifParDefautEtCodeVideIgnore) {
    TParametresContact c;
    EXPECT_EQ(c.IndicatifTelephonique(), QStringLiteral("+33"));
    TLienInstalle l(c);
    c.SetIndicatifTelephonique(QString());
    c.SetIndicatifTelephonique(QStringLiteral("+33"));
    EXPECT_TRUE(l.Lien.Modifications.empty());
    EXPECT_EQ(c.IndicatifTelephonique(), QStringLiteral("+33"));
    c.SetIndicatifTelephonique(QStringLiteral("+262"));
    TParametresContact copie;
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.IndicatifTelephonique(), QStringLiteral("+262"));
}

TEST(ParametresPropriete, IdentificateurAleatoirePublie) {
    TParametresPropriete::SetGenerateurIdentificateur([] { return 65535u + 7; });
    TParametresPropriete p;
    TParametresPropriete::SetGenerateurIdentificateur({});
    EXPECT_EQ(p.Identificateur(), 7u);
    EXPECT_EQ(p.IdentProfesseur(), 0u);
    for (int i = 0; i < 20; ++i) {
        p.Initialiser();
        EXPECT_LE(p.Identificateur(), TParametresPropriete::cIdentificateurMax);
    }

    TPublisherBaseXi publisher(nullptr);
    p.SetPublisher(&publisher);
    TTemoinNotifications temoin;
    ASSERT_TRUE(p.GestionAbonnementParametreBase(true, cNotifApresModification, QString(), temoin.Callback()));
    TLienInstalle l(p);
    p.SetIdentificateur(p.Identificateur());
    EXPECT_TRUE(temoin.Chemins.empty());
    l.Lien.SansJournal = true;
    p.SetIdentificateur(p.Identificateur() == 1 ? 2 : 1);
    ASSERT_EQ(temoin.Chemins.size(), 1u);
    EXPECT_EQ(temoin.Chemins[0], QStringList({"PARIDENTIFICATEUR"}));
    EXPECT_EQ(*static_cast<const uint32_t*>(temoin.Arguments[0]), p.Identificateur());
    EXPECT_TRUE(l.Lien.Modifications.empty());
    p.SetPublisher(nullptr);
}

TEST(ParametresPropriete, DatesEtRejeu) {
    TParametresPropriete p;
    TLienInstalle l(p);
    p.SetDateDerniereModification(45000.5);
    p.SetNomFichierBase(QStringLiteral("college"));
    EXPECT_EQ(l.Lien.Copies, 2);
    EXPECT_TRUE(l.Lien.Modifications.empty());
    p.SetDateCNIL(44000);
    p.SetVersionProgramme(TypeVersion({23, 0, 1}, QStringLiteral("Vesmarin")));
    EXPECT_EQ(l.Lien.Copies, 2);

    p.SetIdentificateur(p.Identificateur() == 9 ? 10 : 9);
    p.SetIdentProfesseur(12);
    p.SetDateDerniereMAJSMS(45100);
    ASSERT_EQ(l.Lien.Modifications.size(), 3u);
    EXPECT_EQ(l.Lien.Modifications[2].Index, 4);

    TParametresPropriete copie;
    l.Lien.Rejouer(copie);
    EXPECT_EQ(copie.Identificateur(), p.Identificateur());
    EXPECT_EQ(copie.IdentProfesseur(), 12u);
    EXPECT_EQ(copie.DateDerniereMAJSMS(), 45100);
    // Both CNIL indexes set the one date.
    for (uint32_t index : {6u, 7u}) {
        TDictionnaireParametres d;
        d.Ajouter(TParametresBaseAmb::CreerParametreDateTime(44000 + index));
        copie.AppliquerModification(index, d);
        EXPECT_EQ(copie.DateCNIL(), 44000 + index);
    }
}

} // namespace
} // namespace vsm
