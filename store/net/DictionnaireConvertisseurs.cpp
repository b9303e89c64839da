#include "store/net/DictionnaireConvertisseurs.h"

#include "core/journal/DebugLogger.h"
#include "core/meta/SousErreur.h"
#include "core/options/OptionsLibrairies.h"

namespace vsm {

void TTranslateurCardinal::AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
    if (FTranslations.contains(AAncienneValeur))
        throw EListError(QStringLiteral("Clé en double : %1").arg(AAncienneValeur));
    FTranslations.insert(AAncienneValeur, ANouvelleValeur);
}

void TTranslateurCardinal::ModifierTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) {
    FTranslations.insert(AAncienneValeur, ANouvelleValeur);
}

uint32_t TTranslateurCardinal::Translater(uint32_t AAncienneValeur) {
    return AAncienneValeur == 0 ? 0 : FTranslations.value(AAncienneValeur, 0);
}

TDictionnaireConvertisseurs::~TDictionnaireConvertisseurs() {
    FConvertisseursPostTable.clear();
    FDictionnaire.clear();
}

void TDictionnaireConvertisseurs::AjouterConvertisseur(const QString& ANom, IPtr<IInterface> AConvertisseur) {
    if (!FDictionnaire.contains(ANom))
        FDictionnaire.insert(ANom, AConvertisseur);
    if (Supports<IConvertisseurPostLecture>(AConvertisseur))
        FListeConvertisseursPostLecture.append(ANom);
}

void TDictionnaireConvertisseurs::AjouterConvertisseurPostTable(const QString& ANom, IPtr<IInterface> AConvertisseur,
                                                                const std::vector<const TClassInfo*>& AClassesXi) {
    if (!FDictionnaire.contains(ANom))
        FDictionnaire.insert(ANom, AConvertisseur);
    if (IPtr<IConvertisseurPostTable> postTable = Supports<IConvertisseurPostTable>(AConvertisseur))
        for (const TClassInfo* classe : AClassesXi)
            FConvertisseursPostTable[classe].push_back(postTable);
}

void TDictionnaireConvertisseurs::AjouterTranslateurCardinal(const QString& ANom) {
    AjouterConvertisseur(ANom, IPtr<IInterface>(static_cast<ITranslateurCardinal*>(Creer<TTranslateurCardinal>())));
}

void TDictionnaireConvertisseurs::AjouterTranslation(const QString& ANom, uint32_t AAncienneValeur,
                                                     uint32_t ANouvelleValeur) {
    if (IPtr<ITranslateurCardinal> t = Supports<ITranslateurCardinal>(Get(ANom)))
        t->AjouterTranslation(AAncienneValeur, ANouvelleValeur);
}

uint32_t TDictionnaireConvertisseurs::Translater(const QString& ANom, uint32_t AAncienneValeur) {
    IPtr<ITranslateurCardinal> t = Supports<ITranslateurCardinal>(Get(ANom));
    return t ? t->Translater(AAncienneValeur) : 0;
}

namespace {

IPtr<IErreur> ErreurDe(const Exception& AException) {
    IErreur* erreur = Creer<TErreur>(AException.Message());
    return IPtr<IErreur>(erreur);
}

} // namespace

IPtr<IErreur> TDictionnaireConvertisseurs::TraiterPostLecture() {
    IPtr<IErreur> collectee;
    const QString titre = QString::fromUtf16(DictionnaireConvertisseurs_TitrePostLecture);
    for (const QString& nom : FListeConvertisseursPostLecture) {
        IPtr<IConvertisseurPostLecture> convertisseur = Supports<IConvertisseurPostLecture>(Get(nom));
        if (!convertisseur)
            continue;
        IPtr<IErreur> erreur;
        try {
            convertisseur->Traiter(erreur);
        } catch (const Exception& e) {
            erreur = ErreurDe(e);
        }
        AjouterSousErreur(erreur.get(), collectee, titre);
    }
    return collectee;
}

IPtr<IErreur> TDictionnaireConvertisseurs::TraiterPostTable(const TClassInfo* AXiClass) {
    IPtr<IErreur> collectee;
    auto it = FConvertisseursPostTable.constFind(AXiClass);
    if (it == FConvertisseursPostTable.constEnd())
        return collectee;
    // A copy: a converter may register others while it runs.
    const std::vector<IPtr<IConvertisseurPostTable>> convertisseurs = it.value();
    const QString nomClasse = QString::fromLatin1(AXiClass ? AXiClass->Nom : "");
    for (const IPtr<IConvertisseurPostTable>& convertisseur : convertisseurs) {
        try {
            convertisseur->Traiter(AXiClass);
        } catch (const Exception& e) {
            if (OptionsLibrairies().debug)
                throw;
            DebugLogger().logln(QStringLiteral("Convertisseur après la table %1 : %2").arg(nomClasse, e.Message()));
            AjouterSousErreur(ErreurDe(e).get(), collectee,
                              QString::fromUtf16(DictionnaireConvertisseurs_TitrePostTable), {nomClasse});
        }
    }
    return collectee;
}

} // namespace vsm
