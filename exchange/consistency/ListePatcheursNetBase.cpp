#include "exchange/consistency/ListePatcheursNetBase.h"

#include "core/options/OptionsLibrairies.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/NomDeClasse.h"
#include "store/xi/XiClientServeur.h"

namespace vsm {

namespace {

// The key of an entry: both messages, the first prefixed by its length so
// that no two pairs share a key.
QString CleEntree(const QString& AMessagePublic, const QString& AMessageDebug) {
    return QString::number(AMessagePublic.size()) + QLatin1Char(':') + AMessagePublic + AMessageDebug;
}

} // namespace

bool TypePatcheur::DoitEtreApplique(const TypeVersion& AVersionBase, bool AConversion, bool ADebug) const {
    if (AvecOptionPatch(Options, OAP_DebugSeulement) && !ADebug)
        return false;
    const bool sansBornes = VersionMin.Numeros.empty() && VersionMax.Numeros.empty();
    const bool surConversion = AvecOptionPatch(Options, OAP_SurConversionBase);
    if (sansBornes)
        return !surConversion || AConversion;
    // An empty bound does not bound; an empty stored version is below every bound.
    const bool dansIntervalle = (VersionMin.Numeros.empty() || !(AVersionBase < VersionMin)) &&
                                (VersionMax.Numeros.empty() || AVersionBase < VersionMax);
    return surConversion ? (dansIntervalle || AConversion) : dansIntervalle;
}

bool TRapportPatcheur::Add(const QString& AMessagePublic, const QString& AMessageDebug,
                           const TypeEnsembleCardinal& ANumeros, TXiClientServeur_* ATable) {
    const QString cle = CleEntree(AMessagePublic, AMessageDebug);
    if (FPositions.contains(cle))
        return false;
    TInfoLog info;
    if (ATable) {
        info.ClasseXi = &typeid(*ATable);
        for (int32_t i = 0; i < ANumeros.Count(); ++i) {
            const uint32_t numero = ANumeros[i];
            if (ATable->ExisteArticle(numero))
                info.Idents.push_back(numero);
        }
    }
    FPositions.insert(cle, int32_t(FEntrees.size()));
    FEntrees.emplace_back(TEntreeLog{AMessagePublic, AMessageDebug}, std::move(info));
    return true;
}

TListePatcheursNetBase::~TListePatcheursNetBase() = default;

void TListePatcheursNetBase::Preparer(TBaseXi* ABase) {
    if (FPrepare)
        return;
    FPrepare = true;
    SetBase(ABase);
    DeclarerPatchs();
}

QString TListePatcheursNetBase::NomClasse() const { return NomDeClasse(typeid(*this)); }

void TListePatcheursNetBase::AjouterPatch(TypeOptionsApplicationPatch AOptions, TypeProcedurePatch APatch) {
    AjouterPatchEntreVersions(TypeVersion(), TypeVersion(), AOptions, std::move(APatch));
}

void TListePatcheursNetBase::AjouterPatchAvantVersion(const TypeVersion& AVersionMax,
                                                      TypeOptionsApplicationPatch AOptions, TypeProcedurePatch APatch) {
    AjouterPatchEntreVersions(TypeVersion(), AVersionMax, AOptions, std::move(APatch));
}

void TListePatcheursNetBase::AjouterPatchEntreVersions(const TypeVersion& AVersionMin, const TypeVersion& AVersionMax,
                                                       TypeOptionsApplicationPatch AOptions,
                                                       TypeProcedurePatch APatch) {
    FPatchs.push_back(TypePatcheur{AVersionMin, AVersionMax, AOptions, std::move(APatch)});
}

void TListePatcheursNetBase::AjouterErreur(IPtr<IErreur> AErreur) {
    if (!AErreur)
        return;
    if (!FErreur)
        FErreur = IPtr<IErreur>(Creer<TErreur>(NomClasse()));
    FErreur->AjouterResultat(AErreur.get());
}

void TListePatcheursNetBase::AjouterErreur(const QString& AMessage) {
    AjouterErreur(IPtr<IErreur>(Creer<TErreur>(AMessage)));
}

void TListePatcheursNetBase::AjouterBilan(const QString& ALibelle) {
    if (int64_t(FNbCorrigees) + int64_t(FNbNonCorrigees) <= 0)
        return;
    AjouterErreur(Format(QStringLiteral("%s - (%d corrigées, %d non corrigées)"),
                         {ALibelle, int64_t(FNbCorrigees), int64_t(FNbNonCorrigees)}));
}

void TListePatcheursNetBase::Appliquer(TNetBase*, const TypeVersion& AVersion, bool AConversionNecessaire,
                                       IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    // A list made without Nouvelle has no base: it runs nothing that needs one.
    Preparer(FBase);
    const bool debug = OptionsLibrairies().debug;
    for (const TypePatcheur& patch : FPatchs) {
        if (!patch.DoitEtreApplique(AVersion, AConversionNecessaire, debug) || !patch.FctPatch)
            continue;
        FNbCorrigees = 0;
        FNbNonCorrigees = 0;
        patch.FctPatch();
    }
    if (!FErreur)
        return;
    AErreur = IPtr<IErreur>(Creer<TErreur>(QString(36, QLatin1Char('-'))));
    AErreur->AjouterResultat(FErreur.get());
}

} // namespace vsm
