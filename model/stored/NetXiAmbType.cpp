#include "model/stored/NetXiAmbType.h"

#include "core/meta/FormatSerialisation.h"
#include "core/meta/SousErreur.h"
#include "core/options/Type_ProduitOrvandel.h"
#include "model/base/BaseXiAmb.h"
#include "store/net/NetBase.h"
#include "store/xi/BaseXi.h"

#include <QtCore/QtEndian>

#include <algorithm>
#include <iterator>

namespace vsm {

namespace {

// One direction of a reference translation: the lookup and the texts.
struct TSensConversion {
    const char16_t* Titre;  // the record's top error, with the converted table's class
    const char16_t* Valeur; // after the referenced table's class, with the value
};
constexpr TSensConversion Lecture{u"Erreur conversion déserialisation %1", u" - IDENT = %1"};
constexpr TSensConversion Ecriture{u"Erreur conversion sérialisation %1", u" - Numero = %1"};

// Adds ADetail under the record's top error, which the first failing reference creates.
void AjouterErreurReference(const TSensConversion& ASens, const QString& ADetail, IPtr<IErreur>& AErreur,
                            TXiClientServeur_* ATableConvertie) {
    const QString titre = ATableConvertie ? QString::fromUtf16(ASens.Titre).arg(ATableConvertie->ToString())
                                          : QStringLiteral("Table obsolète et supprimée");
    AjouterSousErreur(IPtr<IErreur>(Creer<TErreur>(ADetail)), AErreur, titre);
}

uint32_t Convertir(const TSensConversion& ASens, uint32_t (*ATrouver)(TXiClientServeur_*, uint32_t),
                   TXiClientServeur_* ATable, uint32_t AValeur, bool AObligatoire, uint32_t ADefaut, bool AAvecDefaut,
                   IPtr<IErreur>& AErreur, TXiClientServeur_* ATableConvertie) {
    if (AValeur != 0 && ATable)
        if (const uint32_t r = ATrouver(ATable, AValeur))
            return r;
    if (AValeur == 0 && !AObligatoire)
        return 0;
    if (AAvecDefaut)
        return ADefaut;
    AjouterErreurReference(ASens,
                           QStringLiteral("Article inexistant %1").arg(ATable ? ATable->ToString() : QString()) +
                               QString::fromUtf16(ASens.Valeur).arg(AValeur),
                           AErreur, ATableConvertie);
    return 0;
}

uint32_t ConvertirParGenre(const TSensConversion& ASens, uint32_t (*ATrouver)(TXiClientServeur_*, uint32_t),
                           TBaseXi* ABase, const TTypeInfo* AEnumeration, uint32_t AGenre, const char16_t* AErreurGenre,
                           uint32_t AValeur, bool AObligatoire, IPtr<IErreur>& AErreur,
                           TXiClientServeur_* ATableConvertie) {
    TXiClientServeur_* table = ABase ? ABase->AssociationGenres().TableDuGenre(AEnumeration, AGenre) : nullptr;
    if (!table) {
        AjouterErreurReference(ASens, QString::fromUtf16(AErreurGenre), AErreur, ATableConvertie);
        return 0;
    }
    return Convertir(ASens, ATrouver, table, AValeur, AObligatoire, 0, false, AErreur, ATableConvertie);
}

uint32_t NumeroDIdent(TXiClientServeur_* ATable, uint32_t AIdent) { return ATable->NumeroDIdent(AIdent); }

uint32_t IdentDeNumero(TXiClientServeur_* ATable, uint32_t ANumero) {
    return ATable->ExisteArticle(ANumero) ? ATable->IdentDeNumero(ANumero) : 0;
}

} // namespace

uint32_t ConvertirIdentEnNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, uint32_t ADefaut,
                                bool AAvecDefaut, IPtr<IErreur>& AErreur, TXiClientServeur_* ATableConvertie) {
    return Convertir(Lecture, &NumeroDIdent, ATable, AIdent, AObligatoire, ADefaut, AAvecDefaut, AErreur,
                     ATableConvertie);
}

uint32_t ConvertirNumeroEnIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, uint32_t ADefaut,
                                bool AAvecDefaut, IPtr<IErreur>& AErreur, TXiClientServeur_* ATableConvertie) {
    return Convertir(Ecriture, &IdentDeNumero, ATable, ANumero, AObligatoire, ADefaut, AAvecDefaut, AErreur,
                     ATableConvertie);
}

uint32_t ConvertirIdentEnNumeroParGenre(TBaseXi* ABase, const TTypeInfo* AEnumeration, uint32_t AGenre,
                                        const char16_t* AErreurGenre, uint32_t AIdent, bool AObligatoire,
                                        IPtr<IErreur>& AErreur, TXiClientServeur_* ATableConvertie) {
    return ConvertirParGenre(Lecture, &NumeroDIdent, ABase, AEnumeration, AGenre, AErreurGenre, AIdent, AObligatoire,
                             AErreur, ATableConvertie);
}

uint32_t ConvertirNumeroEnIdentParGenre(TBaseXi* ABase, const TTypeInfo* AEnumeration, uint32_t AGenre,
                                        const char16_t* AErreurGenre, uint32_t ANumero, bool AObligatoire,
                                        IPtr<IErreur>& AErreur, TXiClientServeur_* ATableConvertie) {
    return ConvertirParGenre(Ecriture, &IdentDeNumero, ABase, AEnumeration, AGenre, AErreurGenre, ANumero, AObligatoire,
                             AErreur, ATableConvertie);
}

void AjouterErreurLecture(const TNetXi& ANet, const char16_t* AClasseNet, const QString& ATexte,
                          IPtr<IErreur>& AErreur) {
    AjouterSousErreur(
        IPtr<IErreur>(Creer<TErreur>(ATexte)), AErreur,
        QStringLiteral("Erreur conversion déserialisation %1 (%2)").arg(ANet.Nom(), QString::fromUtf16(AClasseNet)));
}

void AjouterErreurEcriture(const TNetXi& ANet, const QString& ATexte, IPtr<IErreur>& AErreur) {
    AjouterSousErreur(IPtr<IErreur>(Creer<TErreur>(ATexte)), AErreur,
                      QStringLiteral("Erreur conversion sérialisation %1").arg(ANet.Nom()));
}

uint32_t ConvertirParGenreAdmis(const TNetXi& ANet, const char16_t* AClasseNet, bool ALecture,
                                const TTypeInfo* AEnumeration, uint32_t AGenre, bool AAdmis, const char16_t* ATexte,
                                uint32_t AValeur, IPtr<IErreur>& AErreur) {
    TXiClientServeur_* table =
        AAdmis && ANet.BaseXi() ? ANet.BaseXi()->AssociationGenres().TableDuGenre(AEnumeration, AGenre) : nullptr;
    if (!table) {
        if (ALecture)
            AjouterErreurLecture(ANet, AClasseNet, QString::fromUtf16(ATexte), AErreur);
        else
            AjouterErreurEcriture(ANet, QString::fromUtf16(ATexte), AErreur);
        return 0;
    }
    return ALecture ? ConvertirIdentEnNumero(table, AValeur, true, 0, false, AErreur, ANet.Xi())
                    : ConvertirNumeroEnIdent(table, AValeur, true, 0, false, AErreur, ANet.Xi());
}

// --- TNetXiAmbConversions

TNetXiAmbConversions::TNetXiAmbConversions(TNetBase* ANetBase, const std::vector<uint8_t>& ANumeros,
                                           const QString& ANom, TXiClientServeur_* AXi, TBaseXi* ABaseXi)
    : TNetXiAmb(ANetBase, ANumeros, ANom, AXi, ABaseXi), FBaseAmb(dynamic_cast<TBaseXiAmb*>(ABaseXi)) {}

// --- TNetXiCommunProduits

TypeOptionsNetTable TNetXiCommunProduits::OptionsFormat(uint8_t AProduit, const TypeVersion& AVersion) {
    TypeOptionsNetTable options;
    if (AProduit == POV_SN && TypeVersion(AVersion, 3) < TypeVersion({8, 0, 2}, QString()))
        options.ControleArticles = false;
    return options;
}

TypeOptionsNetTable TNetXiCommunProduits::OptionsParDefaut() const {
    TypeOptionsNetTable options = TNetXiTrans::OptionsParDefaut();
    if (NetBase() && !OptionsFormat(NetBase()->GenreProduit(), NetBase()->GetVersionBase()).ControleArticles)
        options.ControleArticles = false;
    return options;
}

// --- Helpers of the templates

namespace detail {

IPtr<ISerialisateurParametre> SerialisateurNet(const TTypeInfo* ATypeInfo, int32_t ATaille, uint32_t AOptions) {
    return TCustomNetTable::CreerSerialisateurDepuisType(ATypeInfo, ATaille, AOptions);
}

void EcritureDispositionAncienne(const QString& ANom) {
    throw EAbstractError(QStringLiteral("Erreur abstraite : %1 ne s'écrit que dans sa disposition courante").arg(ANom));
}

} // namespace detail

TypeLoginChiffre LoginAncien(const uint32_t (&AValeurs)[17]) {
    TypeLoginChiffreV1 v1;
    std::copy(std::begin(AValeurs), std::end(AValeurs), std::begin(v1.Valeurs));
    TypeLoginChiffre login(v1);
    login.FModeComparaison = 3;
    return login;
}

TypeMotDePasseChiffre MotDePasseAncien(const uint32_t (&AValeurs)[7]) {
    // The password's older form is its bytes, stored as little-endian Cardinals.
    TypeMotDePasseChiffreV1 v1;
    for (std::size_t i = 0; i < std::size(AValeurs); ++i)
        qToLittleEndian<uint32_t>(AValeurs[i], v1.Octets + 4 * i);
    TypeMotDePasseChiffre motDePasse(v1);
    motDePasse.FModeComparaison = 3;
    return motDePasse;
}

} // namespace vsm
