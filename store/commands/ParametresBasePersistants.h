#pragma once
// The link between an in-memory settings object of a base and its stored
// parameter block, and the settings objects that use it.
//
// A setter that changes a value calls AvantModification (the open
// transactions back the block up), assigns the value, then, unless
// DiffusionInactive, hands the new value(s) to EnregistrerModificationParametre
// in unnamed parameter boxes, with the setting's number (each settings object
// numbers its settings from 0). A settings object without a link changes its
// values and records nothing.

#include "core/values/DictionnaireParametres.h"
#include "store/xi/BaseXi.h"

#include <vector>

namespace vsm {

using TArrayParametres = std::vector<IPtr<ICustomParametre>>;

// The settings object's link to its stored block.
struct IPersistanceParametresBase : IInterface {
    static constexpr TGUID IID = "{0B6E3F41-97A2-4C5D-8E13-5F2A7D9C4B86}"_guid;
    virtual void AvantModification() = 0;
    virtual void EnregistrerModificationParametre(int32_t ANumeroParametre, const TArrayParametres& AParametres,
                                                  bool AForcer) = 0;
    virtual bool DiffusionInactive() = 0;
    virtual int32_t NumeroBase() = 0;
    virtual QString NomBase() = 0;
    virtual bool EstBaseChargee() = 0;
    // The full path of the base file (folder and name); empty when the base
    // has no file.
    virtual QString NomFichierBase() = 0;
};

// A settings object with a persistence link and the operation that applies a
// setting received as parameter boxes (a settings command read back).
class TParametresBasePersistants : public TParametresBase {
public:
    ~TParametresBasePersistants() override;

    // Not counted: the block sets the link at its creation and clears it at its destruction.
    IPersistanceParametresBase* Persistance() const { return FPersistance; }
    void SetPersistance(IPersistanceParametresBase* APersistance) { FPersistance = APersistance; }

    // Assigns setting ANumeroParametre from the boxes of AParametres (named
    // sub-values; a single value under the empty name), without recording it.
    virtual void AppliquerModificationParametre(int32_t ANumeroParametre, const TDictionnaireParametres& AParametres);

protected:
    // The steps of a setter, in this order.
    void AvantModification();
    bool DiffusionInactive();
    void EnregistrerModificationParametre(int32_t ANumeroParametre, const TArrayParametres& AParametres,
                                          bool AForcer = false);

private:
    IPersistanceParametresBase* FPersistance = nullptr;
};

} // namespace vsm
