#pragma once
// Records: a byte buffer of the record's size, laid out as its type descriptor
// says, with one field description (name, offset, serializer) per field.

#include "core/invocation/SerialisationGenerique.h"

#include <memory>

namespace vsm {

class TConteneurParametreRecord : public TConteneurParametre {
public:
    TConteneurParametreRecord(const QString& ANom, int32_t ATaille);
    std::unique_ptr<uint8_t[]> FValeur;
    std::vector<TConteneurParametre*> FConteneursChamps;
};

class TSerialisateurParametreRecord : public TSerialisateurParametre,
                                      public ISerialisateurAvecSousParametres,
                                      public IFSJustePourTailleMemoire {
    VSM_INTERFACES(TSerialisateurParametre, ISerialisateurAvecSousParametres, IFSJustePourTailleMemoire)
    VSM_OBJET_SERIALISABLE(TSerialisateurParametreRecord)
public:
    TSerialisateurParametreRecord() = default;

    int32_t Taille() const { return FTaille; }
    void SetTaille(int32_t ATaille) { FTaille = ATaille; }
    // Appends ANombre empty field descriptions; answers the count before.
    int32_t CreerInfoParametres(int32_t ANombre) { return FInfoChamps.CreerInfoParametres(ANombre); }
    void AjouterChamp(const QString& ANom, int32_t AOffset, IPtr<ISerialisateurParametre> ASerialisateur);
    TInfoParametreServiceInvocable* IemeInfoChamp(int32_t AIndice) const { return FInfoChamps.Element(AIndice); }
    int32_t NombreChamps() const { return FInfoChamps.Nombre(); }

    TypeTableauInfoParametres GetListeInfoParametreDeNom(const QString& ANom) override {
        return FInfoChamps.GetListeInfoParametreDeNom(ANom);
    }

    TConteneurParametre* CreerConteneur(const QString& ANom) override;
    void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
    void LireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) override;
    void EcrireAutresParametresSurPile(void* APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    int32_t TailleMemoire() override { return FTaille; }

    // The size, then the field list.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // The size only.
    void SerialiserJustePourTailleMemoire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserJustePourTailleMemoire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // "Classe", "Taille", "InfoChamps".
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    uint8_t* Champ(void* ARecord, int32_t AIndice) const;

    int32_t FTaille = 0;
    TypeListeInfoParametresServiceInvocable FInfoChamps{true};
};
VSM_DEFINIR_OBJET_SERIALISABLE(TSerialisateurParametreRecord, TSerialisateurParametre)

} // namespace vsm
