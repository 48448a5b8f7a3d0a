#!/bin/sh
# Booking script of Velmora-Import. Dorvik does not run here, so this script stands in
# for it: it appends each booking as one record to the journal $HOME/Dorvik-Buchungen.csv
# (UTF-8, fields separated by ";", each in double quotes with inner quotes doubled, so
# that ";", quotes and line feeds in a value survive). Arguments: the eight values of
# one booking - date, amount, from-account, to-account, category, holder, text, empty.
# Exits 0 when the booking is in the journal, 1 when the journal cannot be written, 2 for
# another number of values than eight, 3 when HOME is not set or empty.
#
# The program buchungEintragen beside this script does the writing: a shell cannot take
# a half written record back. exec hands the booking over in the same process.

case $0 in
*/*) exec "${0%/*}/buchungEintragen" "$@" ;;
*) exec ./buchungEintragen "$@" ;;
esac
