#pragma once
// Formatters that write every value as readable text in their encoding.
//
// TCustomFormateurTexte writes each value's text with nothing around it;
// TFormateurTexte writes each value on its own line, indented by the nesting
// of the sections opened around it. The event journal and the text exports
// write through TFormateurTexte; the XML formatter derives from
// TCustomFormateurTexte and supplies its own reading of texts.
//
// Numbers and dates are written in fixed forms whatever the regional settings:
// "." as decimal separator, "yyyy-mm-ddThh:nn:ss" for instants.

#include "core/meta/Formatter.h"
#include "platform/rtl/FormatSettings.h"

namespace vsm {

class TCustomFormateurTexte : public TCustomFormatter {
public:
    TCustomFormateurTexte(const TEncodageChaines* AEncoding, const QString& AEntete, bool ALeverErreurs,
                          TFlux* AFlux, bool APossedeFlux);

    // Writes the text's bytes at the stream's position, preceded by the header
    // when the stream is at its start. An empty text writes nothing (not even
    // the header). Answers the bytes written, or -1 when the stream refused
    // them and errors are not raised.
    virtual int32_t EcrireTexte(const QString& ATexte);
    // Gives one text back; these formatters have none to give (answers 0).
    virtual int32_t LireTexte(QString& ATexte);

    int32_t EcrireBooleen(bool AValeur) override;
    int32_t LireBooleen(bool& AValeur) override;
    int32_t EcrireCaractere(char16_t AValeur) override;
    int32_t LireCaractere(char16_t& AValeur) override;
    int32_t EcrireShortInt(int8_t AValeur) override;
    int32_t LireShortInt(int8_t& AValeur) override;
    int32_t EcrireSmallInt(int16_t AValeur) override;
    int32_t LireSmallInt(int16_t& AValeur) override;
    int32_t EcrireInteger(int32_t AValeur) override;
    int32_t LireInteger(int32_t& AValeur) override;
    int32_t EcrireInt64(int64_t AValeur) override;
    int32_t LireInt64(int64_t& AValeur) override;
    int32_t EcrireByte(uint8_t AValeur) override;
    int32_t LireByte(uint8_t& AValeur) override;
    int32_t EcrireWord(uint16_t AValeur) override;
    int32_t LireWord(uint16_t& AValeur) override;
    int32_t EcrireCardinal(uint32_t AValeur) override;
    int32_t LireCardinal(uint32_t& AValeur) override;
    int32_t EcrireSingle(float AValeur) override;
    int32_t LireSingle(float& AValeur) override;
    int32_t EcrireDouble(double AValeur) override;
    int32_t LireDouble(double& AValeur) override;
    int32_t EcrireExtended(long double AValeur) override;
    int32_t LireExtended(long double& AValeur) override;
    int32_t EcrireDateHeure(TDateTime AValeur) override;
    int32_t LireDateHeure(TDateTime& AValeur) override;
    int32_t EcrireChaine(const QString& AValeur) override;
    int32_t LireChaine(QString& AValeur) override;
    int32_t EcrireGuid(const TGUID& AValeur) override;
    int32_t LireGuid(TGUID& AValeur) override;
    // Enumerations by the name of their value; other kinds as every formatter.
    int32_t EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) override;
    int32_t LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) override;
    // Sections leave no mark in a bare text.
    int32_t DebutEcritureBloc(const QString& ANom) override;
    int32_t DebutLectureBloc(const QString& ANom) override;
    int32_t FinEcritureBloc() override;
    int32_t FinLectureBloc() override;

    const QString& Entete() const { return FEntete; }
    // The number and date settings of this formatter ("." as decimal separator).
    const TFormatSettings& ReglagesFormat() const { return FFormatSettings; }

protected:
    QString FEntete;
    TFormatSettings FFormatSettings;

private:
    // Reads one text, then the signed value it holds, checked against [AMin, AMax].
    int32_t LireEntierBorne(int64_t& AValeur, int64_t AMin, int64_t AMax);
};

class TFormateurTexte : public TCustomFormateurTexte {
public:
    TFormateurTexte(const TEncodageChaines* AEncoding, const QString& AUniteIndentation, const QString& AEntete,
                    bool ALeverErreurs, TFlux* AFlux, bool APossedeFlux);

    // The indentation, the text and CR LF.
    int32_t EcrireTexte(const QString& ATexte) override;
    // A named section writes its name on its own line; every section indents
    // what follows by one unit until it ends.
    int32_t DebutEcritureBloc(const QString& ANom) override;
    int32_t DebutLectureBloc(const QString& ANom) override;
    int32_t FinEcritureBloc() override;
    int32_t FinLectureBloc() override;

    const QString& Indentation() const { return FIndentation; }

protected:
    QString FUniteIndentation;
    QString FIndentation;

private:
    void Desindenter();
};

} // namespace vsm
