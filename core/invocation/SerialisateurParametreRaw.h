#pragma once
// Values carried as n raw bytes: numbers, characters, enumerations, sets, GUIDs.

#include "core/invocation/SerialisationGenerique.h"

#include <memory>

namespace vsm {

class TConteneurParametreRaw : public TConteneurParametre {
public:
    // The buffer is zero-filled and never shorter than 16 bytes, so that the
    // value of the language it stands for (an Extended, held in 16) fits.
    TConteneurParametreRaw(const QString& ANom, int32_t ATaille);
    uint8_t* Valeur() const { return FValeur.get(); }

private:
    std::unique_ptr<uint8_t[]> FValeur;
};

class TSerialisateurParametreRaw : public TSerialisateurParametre {
    VSM_OBJET_SERIALISABLE(TSerialisateurParametreRaw)
public:
    TSerialisateurParametreRaw() = default;
    explicit TSerialisateurParametreRaw(int32_t ATaille) : FTaille(ATaille) {}

    int32_t Taille() const { return FTaille; }

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override { return FTaille; }

    // The size (EcrireEntier); a size read back beyond 16 MiB is a damaged stream.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // "Classe", "Taille".
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

protected:
    int32_t FTaille = 0;
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre)

} // namespace vsm
