#pragma once
// A list of patches run once the data of a base have been read. Each edition
// derives its list from TListePatcheursNetBase and declares its patches, in
// running order, in DeclarerPatchs; a patch runs or not according to the
// version stored in the base, whether the read converts the base and whether
// the libraries run in debug. The findings of the patches are gathered under
// one error titled with the list's class name, itself under a line of
// hyphens, which the base read files under "PATCHS CORRECTIFS".

#include "core/containers/EnsembleCardinal.h"
#include "core/meta/Resultat.h"
#include "core/options/Version.h"
#include "store/net/I_PersonnalisationNetBase.h"

#include <QtCore/QHash>

#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vsm {

class TBaseXi;
class TXiClientServeur_;

// The contract between the base read and a patch list: the stored base's
// patcher contract, whose stored-base argument a list does not need (it holds
// its base from its creation).
using IListePatcheursNetBase = IPatcheurBase;

enum TypeOptionApplicationPatch : uint8_t {
    // The patch belongs to the conversion of a base.
    OAP_SurConversionBase = 0,
    // The patch runs only when the libraries' debug option is on.
    OAP_DebugSeulement = 1,
};
// A set of TypeOptionApplicationPatch, bit n for value n.
using TypeOptionsApplicationPatch = uint8_t;

constexpr TypeOptionsApplicationPatch OptionPatch(TypeOptionApplicationPatch AOption) {
    return TypeOptionsApplicationPatch(1u << AOption);
}
constexpr bool AvecOptionPatch(TypeOptionsApplicationPatch AOptions, TypeOptionApplicationPatch AOption) {
    return (AOptions & OptionPatch(AOption)) != 0;
}

using TypeProcedurePatch = std::function<void()>;

struct TypePatcheur {
    // Included; empty: no lower bound.
    TypeVersion VersionMin;
    // Excluded; empty: no upper bound.
    TypeVersion VersionMax;
    TypeOptionsApplicationPatch Options = 0;
    TypeProcedurePatch FctPatch;

    // Whether the patch runs for a base of that stored version, with the
    // conversion flag of the read and the libraries' debug option.
    bool DoitEtreApplique(const TypeVersion& AVersionBase, bool AConversion, bool ADebug) const;
};

// What patches logged, by message: per pair of messages, the table's class
// and the numbers of the records concerned.
class TRapportPatcheur {
public:
    struct TEntreeLog {
        QString MessagePublic;
        QString MessageDebug;
        friend bool operator==(const TEntreeLog& A, const TEntreeLog& B) {
            return A.MessagePublic == B.MessagePublic && A.MessageDebug == B.MessageDebug;
        }
    };
    struct TInfoLog {
        // The class of the store table; null without table.
        const std::type_info* ClasseXi = nullptr;
        std::vector<uint32_t> Idents;
    };
    using TPaire = std::pair<TEntreeLog, TInfoLog>;

    // Keeps, in ascending order, the numbers of ANumeros that designate a live
    // record of ATable. A second entry with the same two messages is refused:
    // the answer is false and the first entry stays as it was.
    bool Add(const QString& AMessagePublic, const QString& AMessageDebug, const TypeEnsembleCardinal& ANumeros,
             TXiClientServeur_* ATable);
    int32_t Count() const { return int32_t(FEntrees.size()); }
    // The entries in the order they were added.
    std::vector<TPaire>::const_iterator begin() const { return FEntrees.begin(); }
    std::vector<TPaire>::const_iterator end() const { return FEntrees.end(); }

private:
    std::vector<TPaire> FEntrees;
    QHash<QString, int32_t> FPositions;
};

class TListePatcheursNetBase : public TObjetInterfacable, public IListePatcheursNetBase {
    VSM_INTERFACES(TObjetInterfacable, IListePatcheursNetBase)
public:
    TListePatcheursNetBase() : TObjetInterfacable(true) {}
    ~TListePatcheursNetBase() override;

    // A list of class L over the base, its patches declared.
    template <class L, class... A>
    static L* Nouvelle(TBaseXi* ABase, A&&... AArgs) {
        L* liste = Creer<L>(std::forward<A>(AArgs)...);
        liste->Preparer(ABase);
        return liste;
    }

    // Runs the patches that apply to a base of version AVersion; AErreur is
    // null when they found nothing. An exception a patch lets escape goes to
    // the caller, which ends the read.
    void Appliquer(TNetBase* ANetBase, const TypeVersion& AVersion, bool AConversionNecessaire,
                   IPtr<IErreur>& AErreur) override;
    void Appliquer(const TypeVersion& AVersion, bool AConversionNecessaire, IPtr<IErreur>& AErreur) {
        Appliquer(nullptr, AVersion, AConversionNecessaire, AErreur);
    }

    TBaseXi* Base() const { return FBase; }
    const std::vector<TypePatcheur>& Patchs() const { return FPatchs; }
    const IPtr<IErreur>& Erreur() const { return FErreur; }
    TRapportPatcheur& Rapport() { return FRapport; }
    // The class name the report is titled with.
    QString NomClasse() const;

protected:
    virtual void SetBase(TBaseXi* ABase) { FBase = ABase; }
    // Each edition declares its patches here, in running order.
    virtual void DeclarerPatchs() = 0;

    void AjouterPatch(TypeOptionsApplicationPatch AOptions, TypeProcedurePatch APatch);
    void AjouterPatchAvantVersion(const TypeVersion& AVersionMax, TypeOptionsApplicationPatch AOptions,
                                  TypeProcedurePatch APatch);
    void AjouterPatchEntreVersions(const TypeVersion& AVersionMin, const TypeVersion& AVersionMax,
                                   TypeOptionsApplicationPatch AOptions, TypeProcedurePatch APatch);

    // Adds a finding under the list's report; null is ignored.
    void AjouterErreur(IPtr<IErreur> AErreur);
    void AjouterErreur(const QString& AMessage);
    // Closes a counting patch: "<label> - (<corrected> corrigées, <not> non
    // corrigées)" when it counted anything.
    void AjouterBilan(const QString& ALibelle);

    TBaseXi* FBase = nullptr;
    std::vector<TypePatcheur> FPatchs;
    IPtr<IErreur> FErreur;
    TRapportPatcheur FRapport;
    int32_t FNbCorrigees = 0;
    int32_t FNbNonCorrigees = 0;

private:
    void Preparer(TBaseXi* ABase);
    bool FPrepare = false;
};

} // namespace vsm
