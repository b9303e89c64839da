#pragma once
// Objects and interfaces. An object place holds a TObjetInterfacable*, which
// nothing counts: the release flags decide whether an old object is freed.
// An interface place holds one counted interface pointer (the shape of IPtr).

#include "core/invocation/SerialisationGenerique.h"

namespace vsm {

class TConteneurParametreObjet : public TConteneurParametre {
public:
    explicit TConteneurParametreObjet(const QString& ANom) : TConteneurParametre(ANom, nullptr) {
        FAdresseValeur = &FValeur;
    }
    TObjetInterfacable* FValeur = nullptr;
};

class TSerialisateurParametreObject : public TSerialisateurParametre {
    VSM_OBJET_SERIALISABLE(TSerialisateurParametreObject)
public:
    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override { return 4; }
    int32_t TailleValeur() override { return int32_t(sizeof(void*)); }
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametreObject, TSerialisateurParametre)

class TConteneurParametreInterface : public TConteneurParametre {
public:
    explicit TConteneurParametreInterface(const QString& ANom) : TConteneurParametre(ANom, nullptr) {
        FAdresseValeur = &FValeur;
    }
    IInterface* FValeur = nullptr;
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
    VSM_OBJET_SERIALISABLE(TSerialisateurParametreInterface)
public:
    TSerialisateurParametreInterface() = default;
    explicit TSerialisateurParametreInterface(const TGUID& AGuid) : FGuid(AGuid) {}

    const TGUID& Guid() const { return FGuid; }

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    // An object read that does not support the GUID is dropped: the container keeps its value.
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override { return 4; }
    int32_t TailleValeur() override { return int32_t(sizeof(void*)); }

    // The GUID (EcrireGuid).
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // "Classe", "Guid".
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    TGUID FGuid;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametreInterface, TSerialisateurParametre)

} // namespace vsm
