src/CMakeFiles/quillet-pdf.dir/main.cpp.o: /work/integ/src/main.cpp \
 /usr/include/stdc-predef.h /usr/include/gtk-3.0/gtk/gtk.h \
 /usr/include/gtk-3.0/gdk/gdk.h /usr/include/gtk-3.0/gdk/gdkconfig.h \
 /usr/include/glib-2.0/glib.h /usr/include/glib-2.0/glib/galloca.h \
 /usr/include/glib-2.0/glib/gtypes.h \
 /usr/lib/x86_64-linux-gnu/glib-2.0/include/glibconfig.h \
 /usr/include/glib-2.0/glib/gmacros.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stddef.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/limits.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/syslimits.h \
 /usr/include/limits.h \
 /usr/include/x86_64-linux-gnu/bits/libc-header-start.h \
 /usr/include/features.h /usr/include/features-time64.h \
 /usr/include/x86_64-linux-gnu/bits/wordsize.h \
 /usr/include/x86_64-linux-gnu/bits/timesize.h \
 /usr/include/x86_64-linux-gnu/sys/cdefs.h \
 /usr/include/x86_64-linux-gnu/bits/long-double.h \
 /usr/include/x86_64-linux-gnu/gnu/stubs.h \
 /usr/include/x86_64-linux-gnu/gnu/stubs-64.h \
 /usr/include/x86_64-linux-gnu/bits/posix1_lim.h \
 /usr/include/x86_64-linux-gnu/bits/local_lim.h \
 /usr/include/linux/limits.h \
 /usr/include/x86_64-linux-gnu/bits/pthread_stack_min-dynamic.h \
 /usr/include/x86_64-linux-gnu/bits/posix2_lim.h \
 /usr/include/x86_64-linux-gnu/bits/xopen_lim.h \
 /usr/include/x86_64-linux-gnu/bits/uio_lim.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/float.h \
 /usr/include/glib-2.0/glib/gversionmacros.h /usr/include/time.h \
 /usr/include/x86_64-linux-gnu/bits/time.h \
 /usr/include/x86_64-linux-gnu/bits/types.h \
 /usr/include/x86_64-linux-gnu/bits/typesizes.h \
 /usr/include/x86_64-linux-gnu/bits/time64.h \
 /usr/include/x86_64-linux-gnu/bits/timex.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_timeval.h \
 /usr/include/x86_64-linux-gnu/bits/types/clock_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/time_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_tm.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_timespec.h \
 /usr/include/x86_64-linux-gnu/bits/endian.h \
 /usr/include/x86_64-linux-gnu/bits/endianness.h \
 /usr/include/x86_64-linux-gnu/bits/types/clockid_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/timer_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_itimerspec.h \
 /usr/include/x86_64-linux-gnu/bits/types/locale_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__locale_t.h \
 /usr/include/string.h /usr/include/strings.h \
 /usr/include/glib-2.0/glib/garray.h \
 /usr/include/glib-2.0/glib/gasyncqueue.h \
 /usr/include/glib-2.0/glib/gthread.h \
 /usr/include/glib-2.0/glib/gatomic.h \
 /usr/include/glib-2.0/glib/glib-typeof.h /usr/include/c++/12/type_traits \
 /usr/include/x86_64-linux-gnu/c++/12/bits/c++config.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/os_defines.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/cpu_defines.h \
 /usr/include/c++/12/pstl/pstl_config.h \
 /usr/include/glib-2.0/glib/gerror.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stdarg.h \
 /usr/include/glib-2.0/glib/gquark.h /usr/include/glib-2.0/glib/gutils.h \
 /usr/include/c++/12/stdlib.h /usr/include/c++/12/cstdlib \
 /usr/include/stdlib.h /usr/include/x86_64-linux-gnu/bits/waitflags.h \
 /usr/include/x86_64-linux-gnu/bits/waitstatus.h \
 /usr/include/x86_64-linux-gnu/bits/floatn.h \
 /usr/include/x86_64-linux-gnu/bits/floatn-common.h \
 /usr/include/x86_64-linux-gnu/sys/types.h \
 /usr/include/x86_64-linux-gnu/bits/stdint-intn.h /usr/include/endian.h \
 /usr/include/x86_64-linux-gnu/bits/byteswap.h \
 /usr/include/x86_64-linux-gnu/bits/uintn-identity.h \
 /usr/include/x86_64-linux-gnu/sys/select.h \
 /usr/include/x86_64-linux-gnu/bits/select.h \
 /usr/include/x86_64-linux-gnu/bits/types/sigset_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__sigset_t.h \
 /usr/include/x86_64-linux-gnu/bits/pthreadtypes.h \
 /usr/include/x86_64-linux-gnu/bits/thread-shared-types.h \
 /usr/include/x86_64-linux-gnu/bits/pthreadtypes-arch.h \
 /usr/include/x86_64-linux-gnu/bits/atomic_wide_counter.h \
 /usr/include/x86_64-linux-gnu/bits/struct_mutex.h \
 /usr/include/x86_64-linux-gnu/bits/struct_rwlock.h /usr/include/alloca.h \
 /usr/include/x86_64-linux-gnu/bits/stdlib-bsearch.h \
 /usr/include/x86_64-linux-gnu/bits/stdlib-float.h \
 /usr/include/c++/12/bits/std_abs.h \
 /usr/include/glib-2.0/glib/gbacktrace.h /usr/include/signal.h \
 /usr/include/x86_64-linux-gnu/bits/signum-generic.h \
 /usr/include/x86_64-linux-gnu/bits/signum-arch.h \
 /usr/include/x86_64-linux-gnu/bits/types/sig_atomic_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/siginfo_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__sigval_t.h \
 /usr/include/x86_64-linux-gnu/bits/siginfo-arch.h \
 /usr/include/x86_64-linux-gnu/bits/siginfo-consts.h \
 /usr/include/x86_64-linux-gnu/bits/siginfo-consts-arch.h \
 /usr/include/x86_64-linux-gnu/bits/types/sigval_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/sigevent_t.h \
 /usr/include/x86_64-linux-gnu/bits/sigevent-consts.h \
 /usr/include/x86_64-linux-gnu/bits/sigaction.h \
 /usr/include/x86_64-linux-gnu/bits/sigcontext.h \
 /usr/include/x86_64-linux-gnu/bits/types/stack_t.h \
 /usr/include/x86_64-linux-gnu/sys/ucontext.h \
 /usr/include/x86_64-linux-gnu/bits/sigstack.h \
 /usr/include/x86_64-linux-gnu/bits/sigstksz.h /usr/include/unistd.h \
 /usr/include/x86_64-linux-gnu/bits/posix_opt.h \
 /usr/include/x86_64-linux-gnu/bits/environments.h \
 /usr/include/x86_64-linux-gnu/bits/confname.h \
 /usr/include/x86_64-linux-gnu/bits/getopt_posix.h \
 /usr/include/x86_64-linux-gnu/bits/getopt_core.h \
 /usr/include/x86_64-linux-gnu/bits/unistd_ext.h \
 /usr/include/linux/close_range.h \
 /usr/include/x86_64-linux-gnu/bits/ss_flags.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_sigstack.h \
 /usr/include/x86_64-linux-gnu/bits/sigthread.h \
 /usr/include/x86_64-linux-gnu/bits/signal_ext.h \
 /usr/include/glib-2.0/glib/gbase64.h \
 /usr/include/glib-2.0/glib/gbitlock.h \
 /usr/include/glib-2.0/glib/gbookmarkfile.h \
 /usr/include/glib-2.0/glib/gdatetime.h \
 /usr/include/glib-2.0/glib/gtimezone.h \
 /usr/include/glib-2.0/glib/gbytes.h \
 /usr/include/glib-2.0/glib/gcharset.h \
 /usr/include/glib-2.0/glib/gchecksum.h \
 /usr/include/glib-2.0/glib/gconvert.h \
 /usr/include/glib-2.0/glib/gdataset.h /usr/include/glib-2.0/glib/gdate.h \
 /usr/include/glib-2.0/glib/gdir.h /usr/include/dirent.h \
 /usr/include/x86_64-linux-gnu/bits/dirent.h \
 /usr/include/x86_64-linux-gnu/bits/dirent_ext.h \
 /usr/include/glib-2.0/glib/genviron.h \
 /usr/include/glib-2.0/glib/gfileutils.h \
 /usr/include/glib-2.0/glib/ggettext.h /usr/include/glib-2.0/glib/ghash.h \
 /usr/include/glib-2.0/glib/glist.h /usr/include/glib-2.0/glib/gmem.h \
 /usr/include/glib-2.0/glib/gnode.h /usr/include/glib-2.0/glib/ghmac.h \
 /usr/include/glib-2.0/glib/gchecksum.h \
 /usr/include/glib-2.0/glib/ghook.h \
 /usr/include/glib-2.0/glib/ghostutils.h \
 /usr/include/glib-2.0/glib/giochannel.h \
 /usr/include/glib-2.0/glib/gmain.h /usr/include/glib-2.0/glib/gpoll.h \
 /usr/include/glib-2.0/glib/gslist.h /usr/include/glib-2.0/glib/gstring.h \
 /usr/include/glib-2.0/glib/gunicode.h \
 /usr/include/glib-2.0/glib/gkeyfile.h \
 /usr/include/glib-2.0/glib/gmappedfile.h \
 /usr/include/glib-2.0/glib/gmarkup.h \
 /usr/include/glib-2.0/glib/gmessages.h \
 /usr/include/glib-2.0/glib/gvariant.h \
 /usr/include/glib-2.0/glib/gvarianttype.h \
 /usr/include/glib-2.0/glib/goption.h \
 /usr/include/glib-2.0/glib/gpattern.h \
 /usr/include/glib-2.0/glib/gprimes.h /usr/include/glib-2.0/glib/gqsort.h \
 /usr/include/glib-2.0/glib/gqueue.h /usr/include/glib-2.0/glib/grand.h \
 /usr/include/glib-2.0/glib/grcbox.h \
 /usr/include/glib-2.0/glib/grefcount.h \
 /usr/include/glib-2.0/glib/grefstring.h \
 /usr/include/glib-2.0/glib/gmem.h /usr/include/glib-2.0/glib/gmacros.h \
 /usr/include/glib-2.0/glib/gregex.h \
 /usr/include/glib-2.0/glib/gscanner.h \
 /usr/include/glib-2.0/glib/gsequence.h \
 /usr/include/glib-2.0/glib/gshell.h /usr/include/glib-2.0/glib/gslice.h \
 /usr/include/glib-2.0/glib/gspawn.h \
 /usr/include/glib-2.0/glib/gstrfuncs.h \
 /usr/include/glib-2.0/glib/gstringchunk.h \
 /usr/include/glib-2.0/glib/gstrvbuilder.h \
 /usr/include/glib-2.0/glib/gtestutils.h /usr/include/errno.h \
 /usr/include/x86_64-linux-gnu/bits/errno.h /usr/include/linux/errno.h \
 /usr/include/x86_64-linux-gnu/asm/errno.h \
 /usr/include/asm-generic/errno.h /usr/include/asm-generic/errno-base.h \
 /usr/include/x86_64-linux-gnu/bits/types/error_t.h \
 /usr/include/glib-2.0/glib/gthreadpool.h \
 /usr/include/glib-2.0/glib/gtimer.h \
 /usr/include/glib-2.0/glib/gtrashstack.h \
 /usr/include/glib-2.0/glib/gtree.h /usr/include/glib-2.0/glib/guri.h \
 /usr/include/glib-2.0/glib/guuid.h /usr/include/glib-2.0/glib/gversion.h \
 /usr/include/glib-2.0/glib/deprecated/gallocator.h \
 /usr/include/glib-2.0/glib/deprecated/gcache.h \
 /usr/include/glib-2.0/glib/deprecated/gcompletion.h \
 /usr/include/glib-2.0/glib/deprecated/gmain.h \
 /usr/include/glib-2.0/glib/deprecated/grel.h \
 /usr/include/glib-2.0/glib/deprecated/gthread.h /usr/include/pthread.h \
 /usr/include/sched.h /usr/include/x86_64-linux-gnu/bits/sched.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_sched_param.h \
 /usr/include/x86_64-linux-gnu/bits/cpu-set.h \
 /usr/include/x86_64-linux-gnu/bits/setjmp.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct___jmp_buf_tag.h \
 /usr/include/glib-2.0/glib/glib-autocleanups.h \
 /usr/include/gtk-3.0/gdk/gdkversionmacros.h \
 /usr/include/gtk-3.0/gdk/gdkapplaunchcontext.h \
 /usr/include/glib-2.0/gio/gio.h /usr/include/glib-2.0/gio/giotypes.h \
 /usr/include/glib-2.0/gio/gioenums.h /usr/include/glib-2.0/glib-object.h \
 /usr/include/glib-2.0/gobject/gbinding.h \
 /usr/include/glib-2.0/gobject/gobject.h \
 /usr/include/glib-2.0/gobject/gtype.h \
 /usr/include/glib-2.0/gobject/gvalue.h \
 /usr/include/glib-2.0/gobject/gparam.h \
 /usr/include/glib-2.0/gobject/gclosure.h \
 /usr/include/glib-2.0/gobject/gsignal.h \
 /usr/include/glib-2.0/gobject/gmarshal.h \
 /usr/include/glib-2.0/gobject/gboxed.h \
 /usr/include/glib-2.0/gobject/glib-types.h \
 /usr/include/glib-2.0/gobject/gbindinggroup.h \
 /usr/include/glib-2.0/gobject/genums.h \
 /usr/include/glib-2.0/gobject/glib-enumtypes.h \
 /usr/include/glib-2.0/gobject/gparamspecs.h \
 /usr/include/glib-2.0/gobject/gsignalgroup.h \
 /usr/include/glib-2.0/gobject/gsourceclosure.h \
 /usr/include/glib-2.0/gobject/gtypemodule.h \
 /usr/include/glib-2.0/gobject/gtypeplugin.h \
 /usr/include/glib-2.0/gobject/gvaluearray.h \
 /usr/include/glib-2.0/gobject/gvaluetypes.h \
 /usr/include/glib-2.0/gobject/gobject-autocleanups.h \
 /usr/include/glib-2.0/gio/gaction.h \
 /usr/include/glib-2.0/gio/gactiongroup.h \
 /usr/include/glib-2.0/gio/gactiongroupexporter.h \
 /usr/include/glib-2.0/gio/gactionmap.h \
 /usr/include/glib-2.0/gio/gappinfo.h \
 /usr/include/glib-2.0/gio/gapplication.h \
 /usr/include/glib-2.0/gio/gapplicationcommandline.h \
 /usr/include/glib-2.0/gio/gasyncinitable.h \
 /usr/include/glib-2.0/gio/ginitable.h \
 /usr/include/glib-2.0/gio/gasyncresult.h \
 /usr/include/glib-2.0/gio/gbufferedinputstream.h \
 /usr/include/glib-2.0/gio/gfilterinputstream.h \
 /usr/include/glib-2.0/gio/ginputstream.h \
 /usr/include/glib-2.0/gio/gbufferedoutputstream.h \
 /usr/include/glib-2.0/gio/gfilteroutputstream.h \
 /usr/include/glib-2.0/gio/goutputstream.h \
 /usr/include/glib-2.0/gio/gbytesicon.h \
 /usr/include/glib-2.0/gio/gcancellable.h \
 /usr/include/glib-2.0/gio/gcharsetconverter.h \
 /usr/include/glib-2.0/gio/gconverter.h \
 /usr/include/glib-2.0/gio/gcontenttype.h \
 /usr/include/glib-2.0/gio/gconverterinputstream.h \
 /usr/include/glib-2.0/gio/gconverteroutputstream.h \
 /usr/include/glib-2.0/gio/gcredentials.h \
 /usr/include/glib-2.0/gio/gdatagrambased.h \
 /usr/include/glib-2.0/gio/gdatainputstream.h \
 /usr/include/glib-2.0/gio/gdataoutputstream.h \
 /usr/include/glib-2.0/gio/gdbusactiongroup.h \
 /usr/include/glib-2.0/gio/giotypes.h \
 /usr/include/glib-2.0/gio/gdbusaddress.h \
 /usr/include/glib-2.0/gio/gdbusauthobserver.h \
 /usr/include/glib-2.0/gio/gdbusconnection.h \
 /usr/include/glib-2.0/gio/gdbuserror.h \
 /usr/include/glib-2.0/gio/gdbusinterface.h \
 /usr/include/glib-2.0/gio/gdbusinterfaceskeleton.h \
 /usr/include/glib-2.0/gio/gdbusintrospection.h \
 /usr/include/glib-2.0/gio/gdbusmenumodel.h \
 /usr/include/glib-2.0/gio/gdbusmessage.h \
 /usr/include/glib-2.0/gio/gdbusmethodinvocation.h \
 /usr/include/glib-2.0/gio/gdbusnameowning.h \
 /usr/include/glib-2.0/gio/gdbusnamewatching.h \
 /usr/include/glib-2.0/gio/gdbusobject.h \
 /usr/include/glib-2.0/gio/gdbusobjectmanager.h \
 /usr/include/glib-2.0/gio/gdbusobjectmanagerclient.h \
 /usr/include/glib-2.0/gio/gdbusobjectmanagerserver.h \
 /usr/include/glib-2.0/gio/gdbusobjectproxy.h \
 /usr/include/glib-2.0/gio/gdbusobjectskeleton.h \
 /usr/include/glib-2.0/gio/gdbusproxy.h \
 /usr/include/glib-2.0/gio/gdbusserver.h \
 /usr/include/glib-2.0/gio/gdbusutils.h \
 /usr/include/glib-2.0/gio/gdebugcontroller.h \
 /usr/include/glib-2.0/gio/gdebugcontrollerdbus.h \
 /usr/include/glib-2.0/gio/gdrive.h \
 /usr/include/glib-2.0/gio/gdtlsclientconnection.h \
 /usr/include/glib-2.0/gio/gdtlsconnection.h \
 /usr/include/glib-2.0/gio/gdtlsserverconnection.h \
 /usr/include/glib-2.0/gio/gemblemedicon.h \
 /usr/include/glib-2.0/gio/gicon.h /usr/include/glib-2.0/gio/gemblem.h \
 /usr/include/glib-2.0/gio/gfile.h \
 /usr/include/glib-2.0/gio/gfileattribute.h \
 /usr/include/glib-2.0/gio/gfileenumerator.h \
 /usr/include/glib-2.0/gio/gfileicon.h \
 /usr/include/glib-2.0/gio/gfileinfo.h \
 /usr/include/glib-2.0/gio/gfileinputstream.h \
 /usr/include/glib-2.0/gio/gfileiostream.h \
 /usr/include/glib-2.0/gio/giostream.h \
 /usr/include/glib-2.0/gio/gioerror.h \
 /usr/include/glib-2.0/gio/gfilemonitor.h \
 /usr/include/glib-2.0/gio/gfilenamecompleter.h \
 /usr/include/glib-2.0/gio/gfileoutputstream.h \
 /usr/include/glib-2.0/gio/ginetaddress.h \
 /usr/include/glib-2.0/gio/ginetaddressmask.h \
 /usr/include/glib-2.0/gio/ginetsocketaddress.h \
 /usr/include/glib-2.0/gio/gsocketaddress.h \
 /usr/include/glib-2.0/gio/gioenumtypes.h \
 /usr/include/glib-2.0/gio/giomodule.h /usr/include/glib-2.0/gmodule.h \
 /usr/include/glib-2.0/gio/gioscheduler.h \
 /usr/include/glib-2.0/gio/glistmodel.h \
 /usr/include/glib-2.0/gio/gliststore.h \
 /usr/include/glib-2.0/gio/gloadableicon.h \
 /usr/include/glib-2.0/gio/gmemoryinputstream.h \
 /usr/include/glib-2.0/gio/gmemorymonitor.h \
 /usr/include/glib-2.0/gio/gmemoryoutputstream.h \
 /usr/include/glib-2.0/gio/gmenu.h /usr/include/glib-2.0/gio/gmenumodel.h \
 /usr/include/glib-2.0/gio/gmenuexporter.h \
 /usr/include/glib-2.0/gio/gmount.h \
 /usr/include/glib-2.0/gio/gmountoperation.h \
 /usr/include/glib-2.0/gio/gnativesocketaddress.h \
 /usr/include/glib-2.0/gio/gnativevolumemonitor.h \
 /usr/include/glib-2.0/gio/gvolumemonitor.h \
 /usr/include/glib-2.0/gio/gnetworkaddress.h \
 /usr/include/glib-2.0/gio/gnetworkmonitor.h \
 /usr/include/glib-2.0/gio/gnetworkservice.h \
 /usr/include/glib-2.0/gio/gnotification.h \
 /usr/include/glib-2.0/gio/gpermission.h \
 /usr/include/glib-2.0/gio/gpollableinputstream.h \
 /usr/include/glib-2.0/gio/gpollableoutputstream.h \
 /usr/include/glib-2.0/gio/gpollableutils.h \
 /usr/include/glib-2.0/gio/gpowerprofilemonitor.h \
 /usr/include/glib-2.0/gio/gpropertyaction.h \
 /usr/include/glib-2.0/gio/gproxy.h \
 /usr/include/glib-2.0/gio/gproxyaddress.h \
 /usr/include/glib-2.0/gio/gproxyaddressenumerator.h \
 /usr/include/glib-2.0/gio/gsocketaddressenumerator.h \
 /usr/include/glib-2.0/gio/gproxyresolver.h \
 /usr/include/glib-2.0/gio/gremoteactiongroup.h \
 /usr/include/glib-2.0/gio/gresolver.h \
 /usr/include/glib-2.0/gio/gresource.h \
 /usr/include/glib-2.0/gio/gseekable.h \
 /usr/include/glib-2.0/gio/gsettings.h \
 /usr/include/glib-2.0/gio/gsettingsschema.h \
 /usr/include/glib-2.0/gio/gsimpleaction.h \
 /usr/include/glib-2.0/gio/gsimpleactiongroup.h \
 /usr/include/glib-2.0/gio/gactiongroup.h \
 /usr/include/glib-2.0/gio/gactionmap.h \
 /usr/include/glib-2.0/gio/gsimpleasyncresult.h \
 /usr/include/glib-2.0/gio/gsimpleiostream.h \
 /usr/include/glib-2.0/gio/gsimplepermission.h \
 /usr/include/glib-2.0/gio/gsimpleproxyresolver.h \
 /usr/include/glib-2.0/gio/gsocket.h \
 /usr/include/glib-2.0/gio/gsocketclient.h \
 /usr/include/glib-2.0/gio/gsocketconnectable.h \
 /usr/include/glib-2.0/gio/gsocketconnection.h \
 /usr/include/glib-2.0/gio/gsocketcontrolmessage.h \
 /usr/include/glib-2.0/gio/gsocketlistener.h \
 /usr/include/glib-2.0/gio/gsocketservice.h \
 /usr/include/glib-2.0/gio/gsrvtarget.h \
 /usr/include/glib-2.0/gio/gsubprocess.h \
 /usr/include/glib-2.0/gio/gsubprocesslauncher.h \
 /usr/include/glib-2.0/gio/gtask.h \
 /usr/include/glib-2.0/gio/gtcpconnection.h \
 /usr/include/glib-2.0/gio/gtcpwrapperconnection.h \
 /usr/include/glib-2.0/gio/gtestdbus.h \
 /usr/include/glib-2.0/gio/gthemedicon.h \
 /usr/include/glib-2.0/gio/gthreadedsocketservice.h \
 /usr/include/glib-2.0/gio/gtlsbackend.h \
 /usr/include/glib-2.0/gio/gtlscertificate.h \
 /usr/include/glib-2.0/gio/gtlsclientconnection.h \
 /usr/include/glib-2.0/gio/gtlsconnection.h \
 /usr/include/glib-2.0/gio/gtlsdatabase.h \
 /usr/include/glib-2.0/gio/gtlsfiledatabase.h \
 /usr/include/glib-2.0/gio/gtlsinteraction.h \
 /usr/include/glib-2.0/gio/gtlspassword.h \
 /usr/include/glib-2.0/gio/gtlsserverconnection.h \
 /usr/include/glib-2.0/gio/gunixconnection.h \
 /usr/include/glib-2.0/gio/gunixcredentialsmessage.h \
 /usr/include/glib-2.0/gio/gunixfdlist.h \
 /usr/include/glib-2.0/gio/gunixsocketaddress.h \
 /usr/include/glib-2.0/gio/gvfs.h /usr/include/glib-2.0/gio/gvolume.h \
 /usr/include/glib-2.0/gio/gzlibcompressor.h \
 /usr/include/glib-2.0/gio/gzlibdecompressor.h \
 /usr/include/glib-2.0/gio/gio-autocleanups.h \
 /usr/include/gtk-3.0/gdk/gdktypes.h /usr/include/pango-1.0/pango/pango.h \
 /usr/include/pango-1.0/pango/pango-attributes.h \
 /usr/include/pango-1.0/pango/pango-font.h \
 /usr/include/pango-1.0/pango/pango-coverage.h \
 /usr/include/pango-1.0/pango/pango-version-macros.h \
 /usr/include/pango-1.0/pango/pango-features.h /usr/include/harfbuzz/hb.h \
 /usr/include/harfbuzz/hb-blob.h /usr/include/harfbuzz/hb-common.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stdint.h /usr/include/stdint.h \
 /usr/include/x86_64-linux-gnu/bits/wchar.h \
 /usr/include/x86_64-linux-gnu/bits/stdint-uintn.h \
 /usr/include/harfbuzz/hb-buffer.h /usr/include/harfbuzz/hb-unicode.h \
 /usr/include/harfbuzz/hb-font.h /usr/include/harfbuzz/hb-face.h \
 /usr/include/harfbuzz/hb-set.h /usr/include/harfbuzz/hb-draw.h \
 /usr/include/harfbuzz/hb.h /usr/include/harfbuzz/hb-deprecated.h \
 /usr/include/harfbuzz/hb-map.h /usr/include/harfbuzz/hb-shape.h \
 /usr/include/harfbuzz/hb-shape-plan.h /usr/include/harfbuzz/hb-style.h \
 /usr/include/harfbuzz/hb-version.h \
 /usr/include/pango-1.0/pango/pango-types.h \
 /usr/include/pango-1.0/pango/pango-gravity.h \
 /usr/include/pango-1.0/pango/pango-matrix.h \
 /usr/include/pango-1.0/pango/pango-script.h \
 /usr/include/pango-1.0/pango/pango-language.h \
 /usr/include/pango-1.0/pango/pango-bidi-type.h \
 /usr/include/pango-1.0/pango/pango-direction.h \
 /usr/include/pango-1.0/pango/pango-color.h \
 /usr/include/pango-1.0/pango/pango-break.h \
 /usr/include/pango-1.0/pango/pango-item.h \
 /usr/include/pango-1.0/pango/pango-context.h \
 /usr/include/pango-1.0/pango/pango-fontmap.h \
 /usr/include/pango-1.0/pango/pango-fontset.h \
 /usr/include/pango-1.0/pango/pango-engine.h \
 /usr/include/pango-1.0/pango/pango-glyph.h \
 /usr/include/pango-1.0/pango/pango-enum-types.h \
 /usr/include/pango-1.0/pango/pango-fontset-simple.h \
 /usr/include/pango-1.0/pango/pango-glyph-item.h \
 /usr/include/pango-1.0/pango/pango-layout.h \
 /usr/include/pango-1.0/pango/pango-tabs.h \
 /usr/include/pango-1.0/pango/pango-markup.h \
 /usr/include/pango-1.0/pango/pango-renderer.h \
 /usr/include/pango-1.0/pango/pango-utils.h /usr/include/stdio.h \
 /usr/include/x86_64-linux-gnu/bits/types/__fpos_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__mbstate_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__fpos64_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__FILE.h \
 /usr/include/x86_64-linux-gnu/bits/types/FILE.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_FILE.h \
 /usr/include/x86_64-linux-gnu/bits/types/cookie_io_functions_t.h \
 /usr/include/x86_64-linux-gnu/bits/stdio_lim.h \
 /usr/include/x86_64-linux-gnu/bits/stdio.h /usr/include/cairo/cairo.h \
 /usr/include/cairo/cairo-version.h /usr/include/cairo/cairo-features.h \
 /usr/include/cairo/cairo-deprecated.h \
 /usr/include/gtk-3.0/gdk/gdkscreen.h \
 /usr/include/gtk-3.0/gdk/gdkdisplay.h \
 /usr/include/gtk-3.0/gdk/gdkevents.h /usr/include/gtk-3.0/gdk/gdkdnd.h \
 /usr/include/gtk-3.0/gdk/gdkdevice.h \
 /usr/include/gtk-3.0/gdk/gdkdevicetool.h \
 /usr/include/gtk-3.0/gdk/gdkdevicemanager.h \
 /usr/include/gtk-3.0/gdk/gdkseat.h /usr/include/gtk-3.0/gdk/gdkwindow.h \
 /usr/include/gtk-3.0/gdk/gdkdrawingcontext.h \
 /usr/include/gtk-3.0/gdk/gdkframeclock.h \
 /usr/include/gtk-3.0/gdk/gdkframetimings.h \
 /usr/include/gtk-3.0/gdk/gdkmonitor.h \
 /usr/include/gtk-3.0/gdk/gdkrectangle.h \
 /usr/include/gtk-3.0/gdk/gdkcairo.h \
 /usr/include/gtk-3.0/gdk/deprecated/gdkcolor.h \
 /usr/include/gtk-3.0/gdk/gdkrgba.h /usr/include/gtk-3.0/gdk/gdkpixbuf.h \
 /usr/include/gdk-pixbuf-2.0/gdk-pixbuf/gdk-pixbuf.h \
 /usr/include/gdk-pixbuf-2.0/gdk-pixbuf/gdk-pixbuf-macros.h \
 /usr/include/gdk-pixbuf-2.0/gdk-pixbuf/gdk-pixbuf-features.h \
 /usr/include/gdk-pixbuf-2.0/gdk-pixbuf/gdk-pixbuf-core.h \
 /usr/include/gdk-pixbuf-2.0/gdk-pixbuf/gdk-pixbuf-transform.h \
 /usr/include/gdk-pixbuf-2.0/gdk-pixbuf/gdk-pixbuf-animation.h \
 /usr/include/gdk-pixbuf-2.0/gdk-pixbuf/gdk-pixbuf-simple-anim.h \
 /usr/include/gdk-pixbuf-2.0/gdk-pixbuf/gdk-pixbuf-io.h \
 /usr/include/gdk-pixbuf-2.0/gdk-pixbuf/gdk-pixbuf-loader.h \
 /usr/include/gdk-pixbuf-2.0/gdk-pixbuf/gdk-pixbuf-enum-types.h \
 /usr/include/gdk-pixbuf-2.0/gdk-pixbuf/gdk-pixbuf-autocleanups.h \
 /usr/include/pango-1.0/pango/pangocairo.h \
 /usr/include/gtk-3.0/gdk/gdkcursor.h \
 /usr/include/gtk-3.0/gdk/gdkdevicepad.h \
 /usr/include/gtk-3.0/gdk/gdkdisplaymanager.h \
 /usr/include/gtk-3.0/gdk/gdkenumtypes.h \
 /usr/include/gtk-3.0/gdk/gdkglcontext.h \
 /usr/include/gtk-3.0/gdk/gdkkeys.h /usr/include/gtk-3.0/gdk/gdkkeysyms.h \
 /usr/include/gtk-3.0/gdk/gdkmain.h /usr/include/gtk-3.0/gdk/gdkpango.h \
 /usr/include/gtk-3.0/gdk/gdkproperty.h \
 /usr/include/gtk-3.0/gdk/gdkselection.h \
 /usr/include/gtk-3.0/gdk/gdktestutils.h \
 /usr/include/gtk-3.0/gdk/gdkthreads.h \
 /usr/include/gtk-3.0/gdk/gdkvisual.h \
 /usr/include/gtk-3.0/gdk/gdk-autocleanup.h \
 /usr/include/gtk-3.0/gtk/gtkaboutdialog.h \
 /usr/include/gtk-3.0/gtk/gtkdialog.h \
 /usr/include/gtk-3.0/gtk/gtkwindow.h \
 /usr/include/gtk-3.0/gtk/gtkapplication.h \
 /usr/include/gtk-3.0/gtk/gtkwidget.h \
 /usr/include/gtk-3.0/gtk/gtkaccelgroup.h \
 /usr/include/gtk-3.0/gtk/gtkenums.h /usr/include/gtk-3.0/gtk/gtkborder.h \
 /usr/include/gtk-3.0/gtk/gtktypes.h /usr/include/atk-1.0/atk/atk.h \
 /usr/include/atk-1.0/atk/atkobject.h \
 /usr/include/atk-1.0/atk/atkversion.h \
 /usr/include/atk-1.0/atk/atkstate.h \
 /usr/include/atk-1.0/atk/atkrelationtype.h \
 /usr/include/atk-1.0/atk/atkaction.h \
 /usr/include/atk-1.0/atk/atkcomponent.h \
 /usr/include/atk-1.0/atk/atkutil.h \
 /usr/include/atk-1.0/atk/atkdocument.h \
 /usr/include/atk-1.0/atk/atkeditabletext.h \
 /usr/include/atk-1.0/atk/atktext.h \
 /usr/include/atk-1.0/atk/atk-enum-types.h \
 /usr/include/atk-1.0/atk/atkgobjectaccessible.h \
 /usr/include/atk-1.0/atk/atkhyperlink.h \
 /usr/include/atk-1.0/atk/atkhyperlinkimpl.h \
 /usr/include/atk-1.0/atk/atkhypertext.h \
 /usr/include/atk-1.0/atk/atkimage.h \
 /usr/include/atk-1.0/atk/atknoopobject.h \
 /usr/include/atk-1.0/atk/atknoopobjectfactory.h \
 /usr/include/atk-1.0/atk/atkobjectfactory.h \
 /usr/include/atk-1.0/atk/atkplug.h /usr/include/atk-1.0/atk/atkrange.h \
 /usr/include/atk-1.0/atk/atkregistry.h \
 /usr/include/atk-1.0/atk/atkobjectfactory.h \
 /usr/include/atk-1.0/atk/atkrelation.h \
 /usr/include/atk-1.0/atk/atkrelationset.h \
 /usr/include/atk-1.0/atk/atkselection.h \
 /usr/include/atk-1.0/atk/atksocket.h \
 /usr/include/atk-1.0/atk/atkstateset.h \
 /usr/include/atk-1.0/atk/atkstreamablecontent.h \
 /usr/include/atk-1.0/atk/atktable.h \
 /usr/include/atk-1.0/atk/atktablecell.h \
 /usr/include/atk-1.0/atk/atkmisc.h /usr/include/atk-1.0/atk/atkvalue.h \
 /usr/include/atk-1.0/atk/atkwindow.h \
 /usr/include/atk-1.0/atk/atk-autocleanups.h \
 /usr/include/gtk-3.0/gtk/gtkbin.h \
 /usr/include/gtk-3.0/gtk/gtkcontainer.h \
 /usr/include/gtk-3.0/gtk/gtkaccellabel.h \
 /usr/include/gtk-3.0/gtk/gtklabel.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkmisc.h \
 /usr/include/gtk-3.0/gtk/gtkmenu.h \
 /usr/include/gtk-3.0/gtk/gtkmenushell.h \
 /usr/include/gtk-3.0/gtk/gtkaccelmap.h \
 /usr/include/gtk-3.0/gtk/gtkaccessible.h \
 /usr/include/gtk-3.0/gtk/gtkactionable.h \
 /usr/include/gtk-3.0/gtk/gtkactionbar.h \
 /usr/include/gtk-3.0/gtk/gtkadjustment.h \
 /usr/include/gtk-3.0/gtk/gtkappchooser.h \
 /usr/include/gtk-3.0/gtk/gtkappchooserdialog.h \
 /usr/include/gtk-3.0/gtk/gtkappchooserwidget.h \
 /usr/include/gtk-3.0/gtk/gtkbox.h \
 /usr/include/gtk-3.0/gtk/gtkappchooserbutton.h \
 /usr/include/gtk-3.0/gtk/gtkcombobox.h \
 /usr/include/gtk-3.0/gtk/gtktreemodel.h \
 /usr/include/gtk-3.0/gtk/gtktreeview.h \
 /usr/include/gtk-3.0/gtk/gtktreeviewcolumn.h \
 /usr/include/gtk-3.0/gtk/gtkcellrenderer.h \
 /usr/include/gtk-3.0/gtk/gtkcelleditable.h \
 /usr/include/gtk-3.0/gtk/gtktreesortable.h \
 /usr/include/gtk-3.0/gtk/gtkcellarea.h /usr/include/gtk-3.0/gtk/gtkdnd.h \
 /usr/include/gtk-3.0/gtk/gtkselection.h \
 /usr/include/gtk-3.0/gtk/gtktextiter.h \
 /usr/include/gtk-3.0/gtk/gtktextattributes.h \
 /usr/include/gtk-3.0/gtk/gtktextchild.h \
 /usr/include/gtk-3.0/gtk/gtktexttag.h \
 /usr/include/gtk-3.0/gtk/gtkentry.h \
 /usr/include/gtk-3.0/gtk/gtkeditable.h \
 /usr/include/gtk-3.0/gtk/gtkimcontext.h \
 /usr/include/gtk-3.0/gtk/gtkentrybuffer.h \
 /usr/include/gtk-3.0/gtk/gtkentrycompletion.h \
 /usr/include/gtk-3.0/gtk/gtkliststore.h \
 /usr/include/gtk-3.0/gtk/gtktreemodelfilter.h \
 /usr/include/gtk-3.0/gtk/gtkimage.h \
 /usr/include/gtk-3.0/gtk/gtkapplicationwindow.h \
 /usr/include/gtk-3.0/gtk/gtkshortcutswindow.h \
 /usr/include/gtk-3.0/gtk/gtkaspectframe.h \
 /usr/include/gtk-3.0/gtk/gtkframe.h \
 /usr/include/gtk-3.0/gtk/gtkassistant.h \
 /usr/include/gtk-3.0/gtk/gtkbbox.h \
 /usr/include/gtk-3.0/gtk/gtkbindings.h \
 /usr/include/gtk-3.0/gtk/gtkbuildable.h \
 /usr/include/gtk-3.0/gtk/gtkbuilder.h \
 /usr/include/gtk-3.0/gtk/gtkbutton.h \
 /usr/include/gtk-3.0/gtk/gtkcalendar.h \
 /usr/include/gtk-3.0/gtk/gtkcellareabox.h \
 /usr/include/gtk-3.0/gtk/gtkcellareacontext.h \
 /usr/include/gtk-3.0/gtk/gtkcelllayout.h \
 /usr/include/gtk-3.0/gtk/gtkcellrendereraccel.h \
 /usr/include/gtk-3.0/gtk/gtkcellrenderertext.h \
 /usr/include/gtk-3.0/gtk/gtkcellrenderercombo.h \
 /usr/include/gtk-3.0/gtk/gtkcellrendererpixbuf.h \
 /usr/include/gtk-3.0/gtk/gtkcellrendererprogress.h \
 /usr/include/gtk-3.0/gtk/gtkcellrendererspin.h \
 /usr/include/gtk-3.0/gtk/gtkcellrendererspinner.h \
 /usr/include/gtk-3.0/gtk/gtkcellrenderertoggle.h \
 /usr/include/gtk-3.0/gtk/gtkcellview.h \
 /usr/include/gtk-3.0/gtk/gtkcheckbutton.h \
 /usr/include/gtk-3.0/gtk/gtktogglebutton.h \
 /usr/include/gtk-3.0/gtk/gtkcheckmenuitem.h \
 /usr/include/gtk-3.0/gtk/gtkmenuitem.h \
 /usr/include/gtk-3.0/gtk/gtkclipboard.h \
 /usr/include/gtk-3.0/gtk/gtkcolorbutton.h \
 /usr/include/gtk-3.0/gtk/gtkcolorchooser.h \
 /usr/include/gtk-3.0/gtk/gtkcolorchooserdialog.h \
 /usr/include/gtk-3.0/gtk/gtkcolorchooserwidget.h \
 /usr/include/gtk-3.0/gtk/gtkcolorutils.h \
 /usr/include/gtk-3.0/gtk/gtkcomboboxtext.h \
 /usr/include/gtk-3.0/gtk/gtkcssprovider.h \
 /usr/include/gtk-3.0/gtk/gtkcsssection.h \
 /usr/include/gtk-3.0/gtk/gtkdebug.h \
 /usr/include/gtk-3.0/gtk/gtkdragdest.h \
 /usr/include/gtk-3.0/gtk/gtkdragsource.h \
 /usr/include/gtk-3.0/gtk/gtkdrawingarea.h \
 /usr/include/gtk-3.0/gtk/gtkeventbox.h \
 /usr/include/gtk-3.0/gtk/gtkeventcontroller.h \
 /usr/include/gtk-3.0/gtk/gtkeventcontrollerkey.h \
 /usr/include/gtk-3.0/gtk/gtkeventcontrollermotion.h \
 /usr/include/gtk-3.0/gtk/gtkeventcontrollerscroll.h \
 /usr/include/gtk-3.0/gtk/gtkexpander.h \
 /usr/include/gtk-3.0/gtk/gtkfixed.h \
 /usr/include/gtk-3.0/gtk/gtkfilechooser.h \
 /usr/include/gtk-3.0/gtk/gtkfilefilter.h \
 /usr/include/gtk-3.0/gtk/gtkfilechooserbutton.h \
 /usr/include/gtk-3.0/gtk/gtkfilechooserdialog.h \
 /usr/include/gtk-3.0/gtk/gtkfilechoosernative.h \
 /usr/include/gtk-3.0/gtk/gtknativedialog.h \
 /usr/include/gtk-3.0/gtk/gtkfilechooserwidget.h \
 /usr/include/gtk-3.0/gtk/gtkflowbox.h \
 /usr/include/gtk-3.0/gtk/gtkfontbutton.h \
 /usr/include/gtk-3.0/gtk/gtkfontchooser.h \
 /usr/include/gtk-3.0/gtk/gtkfontchooserdialog.h \
 /usr/include/gtk-3.0/gtk/gtkfontchooserwidget.h \
 /usr/include/gtk-3.0/gtk/gtkgesture.h \
 /usr/include/gtk-3.0/gtk/gtkgesturedrag.h \
 /usr/include/gtk-3.0/gtk/gtkgesturesingle.h \
 /usr/include/gtk-3.0/gtk/gtkgesturelongpress.h \
 /usr/include/gtk-3.0/gtk/gtkgesturemultipress.h \
 /usr/include/gtk-3.0/gtk/gtkgesturepan.h \
 /usr/include/gtk-3.0/gtk/gtkgesturerotate.h \
 /usr/include/gtk-3.0/gtk/gtkgesturestylus.h \
 /usr/include/gtk-3.0/gtk/gtkgestureswipe.h \
 /usr/include/gtk-3.0/gtk/gtkgesturezoom.h \
 /usr/include/gtk-3.0/gtk/gtkglarea.h /usr/include/gtk-3.0/gtk/gtkgrid.h \
 /usr/include/gtk-3.0/gtk/gtkheaderbar.h \
 /usr/include/gtk-3.0/gtk/gtkicontheme.h \
 /usr/include/gtk-3.0/gtk/gtkstylecontext.h \
 /usr/include/gtk-3.0/gtk/gtkstyleprovider.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkiconfactory.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkstyleproperties.h \
 /usr/include/gtk-3.0/gtk/gtkiconview.h \
 /usr/include/gtk-3.0/gtk/gtktooltip.h \
 /usr/include/gtk-3.0/gtk/gtkimcontextinfo.h \
 /usr/include/gtk-3.0/gtk/gtkimcontextsimple.h \
 /usr/include/gtk-3.0/gtk/gtkimmulticontext.h \
 /usr/include/gtk-3.0/gtk/gtkinfobar.h \
 /usr/include/gtk-3.0/gtk/gtkinvisible.h \
 /usr/include/gtk-3.0/gtk/gtklayout.h \
 /usr/include/gtk-3.0/gtk/gtklevelbar.h \
 /usr/include/gtk-3.0/gtk/gtklinkbutton.h \
 /usr/include/gtk-3.0/gtk/gtklistbox.h \
 /usr/include/gtk-3.0/gtk/gtklockbutton.h \
 /usr/include/gtk-3.0/gtk/gtkmain.h /usr/include/gtk-3.0/gtk/gtkmenubar.h \
 /usr/include/gtk-3.0/gtk/gtkmenubutton.h \
 /usr/include/gtk-3.0/gtk/gtkpopover.h \
 /usr/include/gtk-3.0/gtk/gtkmenutoolbutton.h \
 /usr/include/gtk-3.0/gtk/gtktoolbutton.h \
 /usr/include/gtk-3.0/gtk/gtktoolitem.h \
 /usr/include/gtk-3.0/gtk/gtksizegroup.h \
 /usr/include/gtk-3.0/gtk/gtkmessagedialog.h \
 /usr/include/gtk-3.0/gtk/gtkmodelbutton.h \
 /usr/include/gtk-3.0/gtk/gtkmodules.h \
 /usr/include/gtk-3.0/gtk/gtkmountoperation.h \
 /usr/include/gtk-3.0/gtk/gtknotebook.h \
 /usr/include/gtk-3.0/gtk/gtkoffscreenwindow.h \
 /usr/include/gtk-3.0/gtk/gtkorientable.h \
 /usr/include/gtk-3.0/gtk/gtkoverlay.h \
 /usr/include/gtk-3.0/gtk/gtkpadcontroller.h \
 /usr/include/gtk-3.0/gtk/gtkpagesetup.h \
 /usr/include/gtk-3.0/gtk/gtkpapersize.h \
 /usr/include/gtk-3.0/gtk/gtkpaned.h \
 /usr/include/gtk-3.0/gtk/gtkplacessidebar.h \
 /usr/include/gtk-3.0/gtk/gtkpopovermenu.h \
 /usr/include/gtk-3.0/gtk/gtkprintcontext.h \
 /usr/include/gtk-3.0/gtk/gtkprintoperation.h \
 /usr/include/gtk-3.0/gtk/gtkprintsettings.h \
 /usr/include/gtk-3.0/gtk/gtkprintoperationpreview.h \
 /usr/include/gtk-3.0/gtk/gtkprogressbar.h \
 /usr/include/gtk-3.0/gtk/gtkradiobutton.h \
 /usr/include/gtk-3.0/gtk/gtkradiomenuitem.h \
 /usr/include/gtk-3.0/gtk/gtkradiotoolbutton.h \
 /usr/include/gtk-3.0/gtk/gtktoggletoolbutton.h \
 /usr/include/gtk-3.0/gtk/gtkrange.h \
 /usr/include/gtk-3.0/gtk/gtkrecentchooser.h \
 /usr/include/gtk-3.0/gtk/gtkrecentmanager.h \
 /usr/include/gtk-3.0/gtk/gtkrecentfilter.h \
 /usr/include/gtk-3.0/gtk/gtkrecentchooserdialog.h \
 /usr/include/gtk-3.0/gtk/gtkrecentchoosermenu.h \
 /usr/include/gtk-3.0/gtk/gtkrecentchooserwidget.h \
 /usr/include/gtk-3.0/gtk/gtkrender.h \
 /usr/include/gtk-3.0/gtk/gtkrevealer.h \
 /usr/include/gtk-3.0/gtk/gtkscale.h \
 /usr/include/gtk-3.0/gtk/gtkscalebutton.h \
 /usr/include/gtk-3.0/gtk/gtkscrollable.h \
 /usr/include/gtk-3.0/gtk/gtkscrollbar.h \
 /usr/include/gtk-3.0/gtk/gtkscrolledwindow.h \
 /usr/include/gtk-3.0/gtk/gtksearchbar.h \
 /usr/include/gtk-3.0/gtk/gtksearchentry.h \
 /usr/include/gtk-3.0/gtk/gtkseparator.h \
 /usr/include/gtk-3.0/gtk/gtkseparatormenuitem.h \
 /usr/include/gtk-3.0/gtk/gtkseparatortoolitem.h \
 /usr/include/gtk-3.0/gtk/gtksettings.h \
 /usr/include/gtk-3.0/gtk/gtkshortcutlabel.h \
 /usr/include/gtk-3.0/gtk/gtkshortcutsgroup.h \
 /usr/include/gtk-3.0/gtk/gtkshortcutssection.h \
 /usr/include/gtk-3.0/gtk/gtkshortcutsshortcut.h \
 /usr/include/gtk-3.0/gtk/gtkshow.h \
 /usr/include/gtk-3.0/gtk/gtkstacksidebar.h \
 /usr/include/gtk-3.0/gtk/gtkstack.h \
 /usr/include/gtk-3.0/gtk/gtksizerequest.h \
 /usr/include/gtk-3.0/gtk/gtkspinbutton.h \
 /usr/include/gtk-3.0/gtk/gtkspinner.h \
 /usr/include/gtk-3.0/gtk/gtkstackswitcher.h \
 /usr/include/gtk-3.0/gtk/gtkstatusbar.h \
 /usr/include/gtk-3.0/gtk/gtkswitch.h \
 /usr/include/gtk-3.0/gtk/gtktextbuffer.h \
 /usr/include/gtk-3.0/gtk/gtktexttagtable.h \
 /usr/include/gtk-3.0/gtk/gtktextmark.h \
 /usr/include/gtk-3.0/gtk/gtktextbufferrichtext.h \
 /usr/include/gtk-3.0/gtk/gtktextview.h \
 /usr/include/gtk-3.0/gtk/gtktoolbar.h \
 /usr/include/gtk-3.0/gtk/gtktoolitemgroup.h \
 /usr/include/gtk-3.0/gtk/gtktoolpalette.h \
 /usr/include/gtk-3.0/gtk/gtktoolshell.h \
 /usr/include/gtk-3.0/gtk/gtktestutils.h \
 /usr/include/gtk-3.0/gtk/gtktreednd.h \
 /usr/include/gtk-3.0/gtk/gtktreemodelsort.h \
 /usr/include/gtk-3.0/gtk/gtktreeselection.h \
 /usr/include/gtk-3.0/gtk/gtktreestore.h \
 /usr/include/gtk-3.0/gtk/gtktypebuiltins.h \
 /usr/include/gtk-3.0/gtk/gtkversion.h \
 /usr/include/gtk-3.0/gtk/gtkviewport.h \
 /usr/include/gtk-3.0/gtk/gtkvolumebutton.h \
 /usr/include/gtk-3.0/gtk/gtkwidgetpath.h \
 /usr/include/gtk-3.0/gtk/gtkwindowgroup.h \
 /usr/include/gtk-3.0/gtk/gtkwindow.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkarrow.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkactivatable.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkaction.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkactiongroup.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkstock.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkalignment.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkcolorsel.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkcolorseldialog.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkfontsel.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkgradient.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtksymboliccolor.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkhandlebox.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkhbbox.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkhbox.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkhpaned.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkhsv.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkhscale.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkhscrollbar.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkhseparator.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkimagemenuitem.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtknumerableicon.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkradioaction.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtktoggleaction.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkrc.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkrecentaction.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkstatusicon.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkstyle.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtktable.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtktearoffmenuitem.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkthemingengine.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkuimanager.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkvbbox.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkvbox.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkvpaned.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkvscale.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkvscrollbar.h \
 /usr/include/gtk-3.0/gtk/deprecated/gtkvseparator.h \
 /usr/include/gtk-3.0/gtk/gtk-autocleanups.h /usr/include/c++/12/cstdio \
 /usr/include/c++/12/cstring /usr/include/c++/12/filesystem \
 /usr/include/c++/12/bits/fs_fwd.h /usr/include/c++/12/system_error \
 /usr/include/x86_64-linux-gnu/c++/12/bits/error_constants.h \
 /usr/include/c++/12/cerrno /usr/include/c++/12/iosfwd \
 /usr/include/c++/12/bits/stringfwd.h \
 /usr/include/c++/12/bits/memoryfwd.h /usr/include/c++/12/bits/postypes.h \
 /usr/include/c++/12/cwchar /usr/include/wchar.h \
 /usr/include/x86_64-linux-gnu/bits/types/wint_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/mbstate_t.h \
 /usr/include/c++/12/stdexcept /usr/include/c++/12/exception \
 /usr/include/c++/12/bits/exception.h \
 /usr/include/c++/12/bits/exception_ptr.h \
 /usr/include/c++/12/bits/exception_defines.h \
 /usr/include/c++/12/bits/cxxabi_init_exception.h \
 /usr/include/c++/12/typeinfo /usr/include/c++/12/bits/hash_bytes.h \
 /usr/include/c++/12/new /usr/include/c++/12/bits/move.h \
 /usr/include/c++/12/bits/nested_exception.h /usr/include/c++/12/string \
 /usr/include/c++/12/bits/char_traits.h /usr/include/c++/12/compare \
 /usr/include/c++/12/concepts /usr/include/c++/12/bits/stl_construct.h \
 /usr/include/c++/12/bits/stl_iterator_base_types.h \
 /usr/include/c++/12/bits/iterator_concepts.h \
 /usr/include/c++/12/bits/ptr_traits.h \
 /usr/include/c++/12/bits/ranges_cmp.h \
 /usr/include/c++/12/bits/stl_iterator_base_funcs.h \
 /usr/include/c++/12/bits/concept_check.h \
 /usr/include/c++/12/debug/assertions.h /usr/include/c++/12/cstdint \
 /usr/include/c++/12/bits/allocator.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/c++allocator.h \
 /usr/include/c++/12/bits/new_allocator.h \
 /usr/include/c++/12/bits/functexcept.h \
 /usr/include/c++/12/bits/cpp_type_traits.h \
 /usr/include/c++/12/bits/localefwd.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/c++locale.h \
 /usr/include/c++/12/clocale /usr/include/locale.h \
 /usr/include/x86_64-linux-gnu/bits/locale.h /usr/include/c++/12/cctype \
 /usr/include/ctype.h /usr/include/c++/12/bits/ostream_insert.h \
 /usr/include/c++/12/bits/cxxabi_forced.h \
 /usr/include/c++/12/bits/stl_iterator.h \
 /usr/include/c++/12/ext/type_traits.h \
 /usr/include/c++/12/bits/stl_function.h \
 /usr/include/c++/12/backward/binders.h \
 /usr/include/c++/12/ext/numeric_traits.h \
 /usr/include/c++/12/bits/stl_algobase.h \
 /usr/include/c++/12/bits/stl_pair.h /usr/include/c++/12/bits/utility.h \
 /usr/include/c++/12/debug/debug.h \
 /usr/include/c++/12/bits/predefined_ops.h \
 /usr/include/c++/12/bits/refwrap.h /usr/include/c++/12/bits/invoke.h \
 /usr/include/c++/12/bits/range_access.h \
 /usr/include/c++/12/initializer_list \
 /usr/include/c++/12/bits/basic_string.h \
 /usr/include/c++/12/ext/alloc_traits.h \
 /usr/include/c++/12/bits/alloc_traits.h /usr/include/c++/12/string_view \
 /usr/include/c++/12/bits/functional_hash.h \
 /usr/include/c++/12/bits/ranges_base.h \
 /usr/include/c++/12/bits/max_size_type.h /usr/include/c++/12/numbers \
 /usr/include/c++/12/bits/string_view.tcc \
 /usr/include/c++/12/ext/string_conversions.h \
 /usr/include/c++/12/bits/charconv.h \
 /usr/include/c++/12/bits/basic_string.tcc \
 /usr/include/c++/12/bits/chrono.h /usr/include/c++/12/ratio \
 /usr/include/c++/12/limits /usr/include/c++/12/ctime \
 /usr/include/c++/12/bits/parse_numbers.h \
 /usr/include/c++/12/bits/fs_path.h /usr/include/c++/12/locale \
 /usr/include/c++/12/bits/locale_classes.h \
 /usr/include/c++/12/ext/atomicity.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/gthr.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/gthr-default.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/atomic_word.h \
 /usr/include/x86_64-linux-gnu/sys/single_threaded.h \
 /usr/include/c++/12/bits/locale_classes.tcc \
 /usr/include/c++/12/bits/locale_facets.h /usr/include/c++/12/cwctype \
 /usr/include/wctype.h /usr/include/x86_64-linux-gnu/bits/wctype-wchar.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/ctype_base.h \
 /usr/include/c++/12/bits/ios_base.h /usr/include/c++/12/streambuf \
 /usr/include/c++/12/bits/streambuf.tcc \
 /usr/include/c++/12/bits/streambuf_iterator.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/ctype_inline.h \
 /usr/include/c++/12/bits/locale_facets.tcc \
 /usr/include/c++/12/bits/locale_facets_nonio.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/time_members.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/messages_members.h \
 /usr/include/libintl.h /usr/include/c++/12/bits/codecvt.h \
 /usr/include/c++/12/bits/locale_facets_nonio.tcc \
 /usr/include/c++/12/bits/locale_conv.h /usr/include/c++/12/iomanip \
 /usr/include/c++/12/bits/quoted_string.h /usr/include/c++/12/sstream \
 /usr/include/c++/12/istream /usr/include/c++/12/ios \
 /usr/include/c++/12/bits/basic_ios.h \
 /usr/include/c++/12/bits/basic_ios.tcc /usr/include/c++/12/ostream \
 /usr/include/c++/12/bits/ostream.tcc \
 /usr/include/c++/12/bits/istream.tcc \
 /usr/include/c++/12/bits/sstream.tcc /usr/include/c++/12/codecvt \
 /usr/include/c++/12/ext/concurrence.h \
 /usr/include/c++/12/bits/shared_ptr.h \
 /usr/include/c++/12/bits/shared_ptr_base.h \
 /usr/include/c++/12/bits/allocated_ptr.h \
 /usr/include/c++/12/bits/unique_ptr.h /usr/include/c++/12/tuple \
 /usr/include/c++/12/bits/uses_allocator.h \
 /usr/include/c++/12/ext/aligned_buffer.h /usr/include/c++/12/bit \
 /usr/include/c++/12/bits/align.h \
 /usr/include/c++/12/bits/stl_uninitialized.h \
 /usr/include/c++/12/bits/fs_dir.h /usr/include/c++/12/bits/fs_ops.h \
 /usr/include/c++/12/memory /usr/include/c++/12/bits/stl_tempbuf.h \
 /usr/include/c++/12/bits/stl_raw_storage_iter.h \
 /usr/include/c++/12/bits/shared_ptr_atomic.h \
 /usr/include/c++/12/bits/atomic_base.h \
 /usr/include/c++/12/bits/atomic_lockfree_defines.h \
 /usr/include/c++/12/bits/atomic_wait.h /usr/include/c++/12/climits \
 /usr/include/syscall.h /usr/include/x86_64-linux-gnu/sys/syscall.h \
 /usr/include/x86_64-linux-gnu/asm/unistd.h \
 /usr/include/x86_64-linux-gnu/asm/unistd_64.h \
 /usr/include/x86_64-linux-gnu/bits/syscall.h \
 /usr/include/c++/12/bits/std_mutex.h \
 /usr/include/c++/12/backward/auto_ptr.h \
 /usr/include/c++/12/bits/ranges_uninitialized.h \
 /usr/include/c++/12/bits/ranges_algobase.h \
 /usr/include/c++/12/bits/uses_allocator_args.h \
 /usr/include/c++/12/pstl/glue_memory_defs.h \
 /usr/include/c++/12/pstl/execution_defs.h /usr/include/c++/12/optional \
 /usr/include/c++/12/bits/enable_special_members.h \
 /work/integ/src/core/account_commands.h /usr/include/c++/12/functional \
 /usr/include/c++/12/bits/std_function.h \
 /usr/include/c++/12/unordered_map /usr/include/c++/12/bits/hashtable.h \
 /usr/include/c++/12/bits/hashtable_policy.h \
 /usr/include/c++/12/bits/node_handle.h \
 /usr/include/c++/12/bits/unordered_map.h \
 /usr/include/c++/12/bits/erase_if.h /usr/include/c++/12/vector \
 /usr/include/c++/12/bits/stl_vector.h \
 /usr/include/c++/12/bits/stl_bvector.h \
 /usr/include/c++/12/bits/vector.tcc /usr/include/c++/12/array \
 /usr/include/c++/12/bits/stl_algo.h \
 /usr/include/c++/12/bits/algorithmfwd.h \
 /usr/include/c++/12/bits/stl_heap.h \
 /usr/include/c++/12/bits/uniform_int_dist.h \
 /work/integ/src/core/auth_loopback.h /usr/include/c++/12/chrono \
 /usr/include/c++/12/cstddef /work/integ/src/core/result.h \
 /usr/include/c++/12/utility /usr/include/c++/12/bits/stl_relops.h \
 /usr/include/c++/12/variant /work/integ/src/core/command_dispatcher.h \
 /usr/include/c++/12/map /usr/include/c++/12/bits/stl_tree.h \
 /usr/include/c++/12/bits/stl_map.h \
 /usr/include/c++/12/bits/stl_multimap.h /work/integ/src/core/desktop.h \
 /work/integ/src/core/file_handoffs.h /work/integ/src/core/staged_file.h \
 /work/integ/src/core/unique_fd.h /work/integ/src/core/host_environment.h \
 /work/integ/src/core/ipc_message.h \
 /work/integ/src/core/session_token_store.h /usr/include/c++/12/mutex \
 /usr/include/c++/12/bits/unique_lock.h \
 /work/integ/src/core/asset_table.h /usr/include/c++/12/span \
 /work/integ/src/core/content_policy.h \
 /work/integ/build-update-bench/generated/product_info.h \
 /work/integ/src/core/history_commands.h \
 /work/integ/src/core/history_files.h /work/integ/src/core/file_io.h \
 /work/integ/src/core/json_text.h /usr/include/nlohmann/json.hpp \
 /usr/include/c++/12/algorithm /usr/include/c++/12/bits/ranges_algo.h \
 /usr/include/c++/12/bits/ranges_util.h \
 /usr/include/c++/12/pstl/glue_algorithm_defs.h \
 /usr/include/c++/12/iterator /usr/include/c++/12/bits/stream_iterator.h \
 /usr/include/c++/12/numeric /usr/include/c++/12/bits/stl_numeric.h \
 /usr/include/c++/12/pstl/glue_numeric_defs.h \
 /usr/include/nlohmann/adl_serializer.hpp \
 /usr/include/nlohmann/detail/abi_macros.hpp \
 /usr/include/nlohmann/detail/conversions/from_json.hpp \
 /usr/include/c++/12/forward_list /usr/include/c++/12/bits/forward_list.h \
 /usr/include/c++/12/bits/forward_list.tcc /usr/include/c++/12/valarray \
 /usr/include/c++/12/cmath /usr/include/math.h \
 /usr/include/x86_64-linux-gnu/bits/math-vector.h \
 /usr/include/x86_64-linux-gnu/bits/libm-simd-decl-stubs.h \
 /usr/include/x86_64-linux-gnu/bits/flt-eval-method.h \
 /usr/include/x86_64-linux-gnu/bits/fp-logb.h \
 /usr/include/x86_64-linux-gnu/bits/fp-fast.h \
 /usr/include/x86_64-linux-gnu/bits/mathcalls-helper-functions.h \
 /usr/include/x86_64-linux-gnu/bits/mathcalls.h \
 /usr/include/x86_64-linux-gnu/bits/mathcalls-narrow.h \
 /usr/include/x86_64-linux-gnu/bits/iscanonical.h \
 /usr/include/c++/12/bits/specfun.h /usr/include/c++/12/tr1/gamma.tcc \
 /usr/include/c++/12/tr1/special_function_util.h \
 /usr/include/c++/12/tr1/bessel_function.tcc \
 /usr/include/c++/12/tr1/beta_function.tcc \
 /usr/include/c++/12/tr1/ell_integral.tcc \
 /usr/include/c++/12/tr1/exp_integral.tcc \
 /usr/include/c++/12/tr1/hypergeometric.tcc \
 /usr/include/c++/12/tr1/legendre_function.tcc \
 /usr/include/c++/12/tr1/modified_bessel_func.tcc \
 /usr/include/c++/12/tr1/poly_hermite.tcc \
 /usr/include/c++/12/tr1/poly_laguerre.tcc \
 /usr/include/c++/12/tr1/riemann_zeta.tcc \
 /usr/include/c++/12/bits/valarray_array.h \
 /usr/include/c++/12/bits/valarray_array.tcc \
 /usr/include/c++/12/bits/valarray_before.h \
 /usr/include/c++/12/bits/slice_array.h \
 /usr/include/c++/12/bits/valarray_after.h \
 /usr/include/c++/12/bits/gslice.h \
 /usr/include/c++/12/bits/gslice_array.h \
 /usr/include/c++/12/bits/mask_array.h \
 /usr/include/c++/12/bits/indirect_array.h \
 /usr/include/nlohmann/detail/exceptions.hpp \
 /usr/include/nlohmann/detail/value_t.hpp \
 /usr/include/nlohmann/detail/macro_scope.hpp \
 /usr/include/nlohmann/detail/meta/detected.hpp \
 /usr/include/nlohmann/detail/meta/void_t.hpp \
 /usr/include/nlohmann/thirdparty/hedley/hedley.hpp \
 /usr/include/c++/12/version /usr/include/c++/12/cassert \
 /usr/include/assert.h /usr/include/nlohmann/detail/string_escape.hpp \
 /usr/include/nlohmann/detail/input/position_t.hpp \
 /usr/include/nlohmann/detail/meta/cpp_future.hpp \
 /usr/include/nlohmann/detail/meta/type_traits.hpp \
 /usr/include/nlohmann/detail/iterators/iterator_traits.hpp \
 /usr/include/nlohmann/detail/meta/call_std/begin.hpp \
 /usr/include/nlohmann/detail/meta/call_std/end.hpp \
 /usr/include/nlohmann/json_fwd.hpp \
 /usr/include/nlohmann/detail/string_concat.hpp \
 /usr/include/nlohmann/detail/meta/identity_tag.hpp \
 /usr/include/nlohmann/detail/meta/std_fs.hpp \
 /usr/include/nlohmann/detail/conversions/to_json.hpp \
 /usr/include/nlohmann/detail/iterators/iteration_proxy.hpp \
 /usr/include/c++/12/ranges \
 /usr/include/nlohmann/byte_container_with_subtype.hpp \
 /usr/include/nlohmann/detail/hash.hpp \
 /usr/include/nlohmann/detail/input/binary_reader.hpp \
 /usr/include/nlohmann/detail/input/input_adapters.hpp \
 /usr/include/nlohmann/detail/input/json_sax.hpp \
 /usr/include/nlohmann/detail/input/lexer.hpp \
 /usr/include/nlohmann/detail/meta/is_sax.hpp \
 /usr/include/nlohmann/detail/input/parser.hpp \
 /usr/include/nlohmann/detail/iterators/internal_iterator.hpp \
 /usr/include/nlohmann/detail/iterators/primitive_iterator.hpp \
 /usr/include/nlohmann/detail/iterators/iter_impl.hpp \
 /usr/include/nlohmann/detail/iterators/json_reverse_iterator.hpp \
 /usr/include/nlohmann/detail/json_pointer.hpp \
 /usr/include/nlohmann/detail/json_ref.hpp \
 /usr/include/nlohmann/detail/output/binary_writer.hpp \
 /usr/include/nlohmann/detail/output/output_adapters.hpp \
 /usr/include/nlohmann/detail/output/serializer.hpp \
 /usr/include/nlohmann/detail/conversions/to_chars.hpp \
 /usr/include/nlohmann/ordered_map.hpp /usr/include/c++/12/any \
 /usr/include/nlohmann/detail/macro_unscope.hpp \
 /usr/include/nlohmann/thirdparty/hedley/hedley_undef.hpp \
 /work/integ/src/core/path_text.h /work/integ/src/core/print_commands.h \
 /work/integ/src/core/print_backend.h /work/integ/src/core/print_layout.h \
 /work/integ/src/core/service_addresses.h \
 /work/integ/src/core/single_instance.h \
 /work/integ/src/core/update_commands.h \
 /work/integ/src/core/updater/updater.h /usr/include/c++/12/atomic \
 /usr/include/c++/12/thread /usr/include/c++/12/stop_token \
 /usr/include/c++/12/bits/std_thread.h /usr/include/c++/12/semaphore \
 /usr/include/c++/12/bits/semaphore_base.h \
 /usr/include/c++/12/bits/atomic_timed_wait.h \
 /usr/include/c++/12/bits/this_thread_sleep.h \
 /usr/include/x86_64-linux-gnu/sys/time.h /usr/include/semaphore.h \
 /usr/include/x86_64-linux-gnu/bits/semaphore.h \
 /work/integ/src/core/updater/install_layout.h \
 /work/integ/src/core/updater/release_download.h \
 /work/integ/src/core/updater/release_manifest.h \
 /work/integ/src/core/updater/semver.h /work/integ/src/core/usage_ping.h \
 /work/integ/src/core/user_dirs.h \
 /work/integ/src/platform/linux/app_restart.h \
 /work/integ/src/platform/linux/app_scheme.h \
 /usr/include/webkitgtk-4.1/webkit2/webkit2.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitApplicationInfo.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitDefines.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitAuthenticationRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitCredential.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitSecurityOrigin.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitAutomationSession.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitBackForwardList.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitBackForwardListItem.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitClipboardPermissionRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitColorChooserRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitContextMenu.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitContextMenuActions.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitContextMenuItem.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitCookieManager.h \
 /usr/include/libsoup-3.0/libsoup/soup.h \
 /usr/include/libsoup-3.0/libsoup/soup-auth.h \
 /usr/include/libsoup-3.0/libsoup/soup-types.h \
 /usr/include/libsoup-3.0/libsoup/soup-version.h \
 /usr/include/libsoup-3.0/libsoup/soup-status.h \
 /usr/include/libsoup-3.0/libsoup/soup-headers.h \
 /usr/include/libsoup-3.0/libsoup/soup-message.h \
 /usr/include/libsoup-3.0/libsoup/soup-message-body.h \
 /usr/include/libsoup-3.0/libsoup/soup-message-headers.h \
 /usr/include/libsoup-3.0/libsoup/soup-method.h \
 /usr/include/libsoup-3.0/libsoup/soup-multipart.h \
 /usr/include/libsoup-3.0/libsoup/soup-auth-manager.h \
 /usr/include/libsoup-3.0/libsoup/soup-cache.h \
 /usr/include/libsoup-3.0/libsoup/soup-content-decoder.h \
 /usr/include/libsoup-3.0/libsoup/soup-content-sniffer.h \
 /usr/include/libsoup-3.0/libsoup/soup-cookie.h \
 /usr/include/libsoup-3.0/libsoup/soup-cookie-jar.h \
 /usr/include/libsoup-3.0/libsoup/soup-cookie-jar-db.h \
 /usr/include/libsoup-3.0/libsoup/soup-cookie-jar-text.h \
 /usr/include/libsoup-3.0/libsoup/soup-date-utils.h \
 /usr/include/libsoup-3.0/libsoup/soup-enum-types.h \
 /usr/include/libsoup-3.0/libsoup/soup-form.h \
 /usr/include/libsoup-3.0/libsoup/soup-headers.h \
 /usr/include/libsoup-3.0/libsoup/soup-hsts-enforcer.h \
 /usr/include/libsoup-3.0/libsoup/soup-hsts-enforcer-db.h \
 /usr/include/libsoup-3.0/libsoup/soup-hsts-policy.h \
 /usr/include/libsoup-3.0/libsoup/soup-logger.h \
 /usr/include/libsoup-3.0/libsoup/soup-message-metrics.h \
 /usr/include/libsoup-3.0/libsoup/soup-multipart-input-stream.h \
 /usr/include/libsoup-3.0/libsoup/soup-auth-domain.h \
 /usr/include/libsoup-3.0/libsoup/soup-auth-domain-basic.h \
 /usr/include/libsoup-3.0/libsoup/soup-auth-domain-digest.h \
 /usr/include/libsoup-3.0/libsoup/soup-server.h \
 /usr/include/libsoup-3.0/libsoup/soup-uri-utils.h \
 /usr/include/libsoup-3.0/libsoup/soup-websocket-connection.h \
 /usr/include/libsoup-3.0/libsoup/soup-websocket.h \
 /usr/include/libsoup-3.0/libsoup/soup-server-message.h \
 /usr/include/libsoup-3.0/libsoup/soup-session.h \
 /usr/include/libsoup-3.0/libsoup/soup-session-feature.h \
 /usr/include/libsoup-3.0/libsoup/soup-tld.h \
 /usr/include/libsoup-3.0/libsoup/soup-websocket-extension.h \
 /usr/include/libsoup-3.0/libsoup/soup-websocket-extension-deflate.h \
 /usr/include/libsoup-3.0/libsoup/soup-websocket-extension-manager.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitDeviceInfoPermissionRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitDownload.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitURIRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitURIResponse.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitEditingCommands.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitEditorState.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitEnumTypes.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitError.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitFaviconDatabase.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitFeature.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitFileChooserRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitFindController.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitFormSubmissionRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitGeolocationManager.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitGeolocationPermissionRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitHitTestResult.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitInputMethodContext.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitInstallMissingMediaPluginsPermissionRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitJavascriptResult.h \
 /usr/include/webkitgtk-4.1/jsc/jsc.h \
 /usr/include/webkitgtk-4.1/jsc/JSCClass.h \
 /usr/include/webkitgtk-4.1/jsc/JSCDefines.h \
 /usr/include/webkitgtk-4.1/jsc/JSCValue.h \
 /usr/include/webkitgtk-4.1/jsc/JSCContext.h \
 /usr/include/webkitgtk-4.1/jsc/JSCException.h \
 /usr/include/webkitgtk-4.1/jsc/JSCVirtualMachine.h \
 /usr/include/webkitgtk-4.1/jsc/JSCOptions.h \
 /usr/include/webkitgtk-4.1/jsc/JSCVersion.h \
 /usr/include/webkitgtk-4.1/jsc/JSCWeakValue.h \
 /usr/include/webkitgtk-4.1/jsc/JSCAutocleanups.h \
 /usr/include/webkitgtk-4.1/JavaScriptCore/JSBase.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitMediaKeySystemPermissionRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitMemoryPressureSettings.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitMimeInfo.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitNavigationAction.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitNavigationPolicyDecision.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitPolicyDecision.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWebsitePolicies.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitNetworkProxySettings.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitNotification.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitNotificationPermissionRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitOptionMenu.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitOptionMenuItem.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitPermissionRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitPermissionStateQuery.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitPlugin.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitPointerLockPermissionRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitPrintCustomWidget.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitPrintOperation.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWebView.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitScriptDialog.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitSettings.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitUserContentManager.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitUserContent.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitUserMessage.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWebContext.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitSecurityManager.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitURISchemeRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitURISchemeResponse.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWebsiteDataManager.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWebsiteData.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWebResource.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWebViewSessionState.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWindowProperties.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWebInspector.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWebViewBase.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitResponsePolicyDecision.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitURIUtilities.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitUserContentFilterStore.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitUserMediaPermissionRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitVersion.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWebExtensionMatchPattern.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitWebsiteDataAccessPermissionRequest.h \
 /usr/include/webkitgtk-4.1/webkit/WebKitAutocleanups.h \
 /work/integ/src/platform/linux/scheme_reply.h \
 /work/integ/src/platform/linux/app_window.h \
 /work/integ/src/platform/linux/automation.h \
 /work/integ/src/platform/linux/crash_recovery.h \
 /work/integ/src/platform/linux/protocol/reload_budget.h \
 /usr/include/c++/12/deque /usr/include/c++/12/bits/stl_deque.h \
 /usr/include/c++/12/bits/deque.tcc \
 /work/integ/src/platform/linux/event_channel.h \
 /work/integ/src/platform/linux/event_relay.h \
 /work/integ/src/platform/linux/file_dialogs.h \
 /work/integ/src/platform/linux/protocol/shell_command.h \
 /work/integ/src/platform/linux/file_drop.h \
 /work/integ/src/platform/linux/protocol/drop_session.h \
 /work/integ/src/platform/linux/file_handoff_service.h \
 /work/integ/src/platform/linux/gio_desktop.h \
 /work/integ/src/platform/linux/gtk_printer.h \
 /work/integ/src/platform/linux/history_reset.h \
 /work/integ/src/platform/linux/ipc_router.h \
 /work/integ/src/platform/linux/shell_operations.h \
 /work/integ/src/platform/linux/window_drag.h \
 /work/integ/src/platform/linux/launch_watcher.h \
 /work/integ/src/platform/linux/network_watch.h \
 /work/integ/src/platform/linux/protocol/web_extension_location.h \
 /work/integ/src/platform/linux/secret_vault.h \
 /work/integ/src/platform/linux/web_view_setup.h
